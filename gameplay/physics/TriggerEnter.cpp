/*
 * Gates a collider that entered a trigger: listeners are told of it first, then the filters decide
 * whether _entered is raised.
 */
#include "gameplay/physics/TriggerEnter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "gameplay/physics/FiltersPermit.h"

namespace CoreFramework::PhysicsModule::Triggers {

void TriggerEnter::Reflect(Engine::TypeBuilder<TriggerEnter>& t) {
    t.Field("_filters", &TriggerEnter::_filters)
        .Field("_conditionSettingEvent", &TriggerEnter::_conditionSettingEvent)
        .Field("_entered", &TriggerEnter::_entered)
        .Method("Enter", &TriggerEnter::Enter);
}

void TriggerEnter::Enter(Engine::Physics2D::Collider2D* collider) {
    // Has to precede the filters: a tag filter wired here takes the collider as its condition, and
    // asked earlier it would judge the previous one.
    _conditionSettingEvent.Invoke(collider);
    if (FiltersPermit("TriggerEnter", *this, _filters)) _entered.Invoke(collider);
}

}  // namespace CoreFramework::PhysicsModule::Triggers
