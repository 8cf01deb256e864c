/*
 * Gates a collider that left a trigger, in the same two stages as the enter gate: condition event
 * first, filters second.
 */
#include "gameplay/physics/TriggerExit.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/physics/FiltersPermit.h"

namespace CoreFramework::PhysicsModule::Triggers {

void TriggerExit::Reflect(Engine::TypeBuilder<TriggerExit>& t) {
    t.Field("_filters", &TriggerExit::_filters)
        .Field("_conditionSettingEvent", &TriggerExit::_conditionSettingEvent)
        .Field("_exited", &TriggerExit::_exited)
        .Method("Exit", &TriggerExit::Exit);
}

void TriggerExit::Exit(Engine::Physics2D::Collider2D* collider) {
    // An exit that a filter then refuses has already raised this event, so whatever is wired here
    // runs for refused colliders as well.
    _conditionSettingEvent.Invoke(collider);
    if (FiltersPermit("TriggerExit", *this, _filters)) _exited.Invoke(collider);
}

}  // namespace CoreFramework::PhysicsModule::Triggers
