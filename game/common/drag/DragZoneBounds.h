#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "game/common/drag/IDragZoneBounds.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop::DragZones {

// The zone clampers use: the box of its source, read anew on every request.
class DragZoneBounds : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<DragZoneBounds>& t);

    void Awake() override { UpdateZoneBounds(); }
    void UpdateZoneBounds();
    Engine::Bounds GetZoneBounds() {
        UpdateZoneBounds();
        return _zoneBounds;
    }
    // Forwards the offset to the source and reads the zone again.
    void ChangeOffset(Engine::Vector2 offset);

private:
    Engine::Ref<IDragZoneBounds> _dragZoneBounds;
    Engine::Bounds _zoneBounds;
};

}  // namespace Curova::DragAndDrop::DragZones
