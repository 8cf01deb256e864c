#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::DragModule {

// Reacts to the end of a drag at a position (as a drag proxy raises it: screen pixels).
class IEndDragBehaviour {
public:
    virtual ~IEndDragBehaviour() = default;
    virtual void End(Engine::Vector2 targetPosition) = 0;
};

}  // namespace CoreFramework::DragModule
