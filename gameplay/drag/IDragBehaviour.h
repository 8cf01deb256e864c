#pragma once

#include "engine/math/Vector2.h"

namespace CoreFramework::DragModule {

// Reacts to a move of a drag at a position (as a drag proxy raises it: screen pixels).
class IDragBehaviour {
public:
    virtual ~IDragBehaviour() = default;
    virtual void Dragging(Engine::Vector2 targetPosition) = 0;
};

}  // namespace CoreFramework::DragModule
