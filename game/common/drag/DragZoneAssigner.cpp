/*
 * Passes a configured drag zone on to the position clamper of an object handed to Assign, so that
 * objects created during play can be clamped too.
 */
#include "game/common/drag/DragZoneAssigner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "game/common/drag/InDragZonePositionClamper.h"

namespace Curova::DragAndDrop::DragZones {

void DragZoneAssigner::Reflect(Engine::TypeBuilder<DragZoneAssigner>& t) {
    t.Field("_dragZone", &DragZoneAssigner::_dragZone).Method("Assign", &DragZoneAssigner::Assign);
}

void DragZoneAssigner::Assign(Engine::GameObject* spawned) {
    if (spawned == nullptr) return;
    auto* clamper = spawned->GetComponent<InDragZonePositionClamper>();
    if (clamper == nullptr) {
        Engine::Log::Warning("[DragZoneAssigner] " + spawned->name() + " has no InDragZonePositionClamper: no zone given", this);
        return;
    }
    // An unset _dragZone passes null on, and the clamper then answers OutOfBoundsValue and moves
    // nothing.
    clamper->SetDragZone(_dragZone.Get());
}

}  // namespace Curova::DragAndDrop::DragZones
