#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::DragModule {

// Reacts to the start of a drag at a position (as a drag proxy raises it: screen pixels).
class IBeginDragBehaviour {
public:
    virtual ~IBeginDragBehaviour() = default;
    virtual void Begin(Engine::Vector2 targetPosition) = 0;
};

}  // namespace CoreFramework::DragModule
