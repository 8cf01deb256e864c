/*
 * Makes the settings, the A/B tests and the participation rules known to the type registry under
 * the names content uses in "$type". Assets can name only what is registered, so this has to run
 * before the settings are loaded.
 */
#include "services/analytics/AnalyticsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/data/TypeBuilder.h"
#include "services/analytics/ABTestConfig.h"
#include "services/analytics/AbTestVariantHandlers.h"
#include "services/analytics/AnalyticsConfig.h"

namespace Analytics {
namespace {

// A participation rule content may name in a test's "_variantHandler".
template <class Handler>
void RegisterHandler(Engine::TypeRegistry& registry, std::string name) {
    // Declaring the interface as base ties the rule to the type a test's handler is held by. The
    // word template is required because the type of t depends on Handler.
    registry.Register<Handler>(std::move(name), [](Engine::TypeBuilder<Handler>& t) { t.template Base<IAbTestVariantHandler>(); });
}

}  // namespace

// The tests call this repeatedly on one shared registry, so it has to stay repeatable.
void RegisterAnalyticsTypes(Engine::TypeRegistry& registry) {
    registry.Register<AnalyticsConfig>("Analytics.AnalyticsConfig");
    registry.Register<ABTestConfig>("Analytics.ABTestConfig");
    RegisterHandler<ExampleAbTestVariantHandler>(registry, "Analytics.ExampleAbTestVariantHandler");
    RegisterHandler<NewUsersUsaVariantHandler>(registry, "Analytics.NewUsersUsaVariantHandler");
    RegisterHandler<NewUsersNotUsaVariantHandler>(registry, "Analytics.NewUsersNotUsaVariantHandler");
    RegisterHandler<OldUsersUsaVariantHandler>(registry, "Analytics.OldUsersUsaVariantHandler");
    RegisterHandler<OldUsersNotUsaVariantHandler>(registry, "Analytics.OldUsersNotUsaVariantHandler");
}

}  // namespace Analytics
