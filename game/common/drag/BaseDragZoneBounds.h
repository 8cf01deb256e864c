#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/common/drag/IDragZoneBounds.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop::DragZones {

// A zone of fixed extents that follows _parentZoneBounds: centred on the parent's world x and y
// plus _offset, at depth 0.
class BaseDragZoneBounds : public Engine::Behaviour, public IDragZoneBounds {
public:
    static void Reflect(Engine::TypeBuilder<BaseDragZoneBounds>& t);

    Engine::Bounds GetDragZoneBounds() override;
    void ChangeOffset(Engine::Vector2 offset) override { _offset = offset; }

private:
    Engine::Ref<Engine::Transform> _parentZoneBounds;
    Engine::Vector2 _offset;
    Engine::Bounds _dragZoneBounds;
};

}  // namespace Curova::DragAndDrop::DragZones
