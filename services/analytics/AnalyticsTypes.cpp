#include "services/analytics/AnalyticsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "services/analytics/AnalyticsConfig.h"

namespace Analytics {

void RegisterAnalyticsTypes(Engine::TypeRegistry& registry) {
    registry.Register<AnalyticsConfig>("Analytics.AnalyticsConfig");
}

}  // namespace Analytics
