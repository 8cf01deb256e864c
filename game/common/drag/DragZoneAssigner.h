#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/drag/DragZoneBounds.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::DragAndDrop::DragZones {

// Gives objects made at run time this zone: Assign sets it on the object's in-zone clamper (an
// object without one is left alone, with a warning).
class DragZoneAssigner : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<DragZoneAssigner>& t);

    void Assign(Engine::GameObject* spawned);

private:
    Engine::Ref<DragZoneBounds> _dragZone;
};

}  // namespace Curova::DragAndDrop::DragZones
