#include "services/analytics/AnalyticsConfig.h"

#include "engine/data/TypeBuilder.h"

namespace Analytics {

// A name the asset leaves out keeps the value its field is initialized with in the class: without
// "maxSyncEvents" the limit stays 100.
void AnalyticsConfig::Reflect(Engine::TypeBuilder<AnalyticsConfig>& t) {
    t.Field("address", &AnalyticsConfig::_address)
        .Field("token", &AnalyticsConfig::_token)
        .Field("commonMoreAppsToken", &AnalyticsConfig::_commonMoreAppsToken)
        .Field("maxSyncEvents", &AnalyticsConfig::_maxSyncEvents)
        .Field("sendDelay", &AnalyticsConfig::_sendDelay)
        .Field("isSandbox", &AnalyticsConfig::_isSandbox)
        .Field("duplicateEventsToCommonMoreApps", &AnalyticsConfig::_duplicateEventsToCommonMoreApps)
        .Field("usePlaxiABTest", &AnalyticsConfig::_usePlaxiABTest)
        .Field("abTestConfigs", &AnalyticsConfig::_abTestConfigs);
}

// Builds a new list on every call. The pointers are borrowed and must not be deleted by the
// caller.
std::vector<const ABTestConfig*> AnalyticsConfig::AbTestConfigs() const {
    std::vector<const ABTestConfig*> configs;
    for (const auto& config : _abTestConfigs) {
        // Skipping closes the gap: of three references whose second did not load, the third comes
        // back at index 1.
        if (const ABTestConfig* loaded = config.Get()) configs.push_back(loaded);
    }
    return configs;
}

}  // namespace Analytics
