/*
 * Turns a yes-or-no filter into a branch: each performance asks the filter afresh and raises one
 * of two events.
 */
#include "framework/actions/PermittedAction.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::ActionModule {

void PermittedAction::Reflect(Engine::TypeBuilder<PermittedAction>& t) {
    t.Field("_filter", &PermittedAction::_filter)
        .Field("_permittedEvent", &PermittedAction::_permittedEvent)
        .Field("_notPermittedEvent", &PermittedAction::_notPermittedEvent)
        .Method("DoAction", &PermittedAction::DoAction);
}

void PermittedAction::DoAction() {
    FiltersModule::IFilterBehaviour* filter = _filter.Get();
    // A missing filter counts as neither permission nor refusal, so after the error neither event
    // is raised.
    if (filter == nullptr) {
        Engine::Log::Error("[PermittedAction] No filter to ask", this);
        return;
    }
    (filter->IsPermitted() ? _permittedEvent : _notPermittedEvent).Invoke();
}

}  // namespace CoreFramework::ActionModule
