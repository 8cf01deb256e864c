#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace Curova::DragAndDrop::DragZones {

// A source of the rectangle a dragged object must stay in, read when a clamper asks.
class IDragZoneBounds {
public:
    virtual ~IDragZoneBounds() = default;
    virtual Engine::Bounds GetDragZoneBounds() = 0;
    virtual void ChangeOffset(Engine::Vector2 offset) = 0;
};

}  // namespace Curova::DragAndDrop::DragZones
