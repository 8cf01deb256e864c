/*
 * Binds the tap gate for scene data and checks its filter itself, because PassPosition needs a
 * position and a transferer that a plain tap doesn't have.
 */
#include "gameplay/tap/SimpleTap.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::TapModule {

void SimpleTap::Reflect(Engine::TypeBuilder<SimpleTap>& t) {
    t.Field("_filter", &SimpleTap::_filter)
        .Field("_onTap", &SimpleTap::_onTap)
        .Method("Tap", &SimpleTap::Tap);
}

void SimpleTap::Tap() {
    FiltersModule::IFilterBehaviour* filter = _filter.Get();
    if (filter == nullptr) {
        Engine::Log::Error("[SimpleTap] No filter to ask", this);
        return;
    }
    // The filter is asked on every call, so one refused tap doesn't affect the next.
    if (filter->IsPermitted()) _onTap.Invoke();
}

}  // namespace CoreFramework::TapModule
