#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::TransformModule::ScrollableObjects {

// Turns a drag (begin, moves, end; pointer positions) into a scroll.
class IScrollableBehaviour {
public:
    virtual ~IScrollableBehaviour() = default;
    virtual void BeginScroll(Engine::Vector2 position) = 0;
    virtual void Scroll(Engine::Vector2 position) = 0;
    virtual void EndScroll(Engine::Vector2 position) = 0;
};

}  // namespace CoreFramework::TransformModule::ScrollableObjects
