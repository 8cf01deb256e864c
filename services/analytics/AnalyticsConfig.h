#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "services/analytics/ABTestConfig.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Analytics {

// Settings of the analytics: where records are uploaded, the two projects' tokens, the upload
// batch limit and pause, and the sandbox mark. Content holds them ("settings/Analytics.asset.json");
// nothing changes them at run time.
class AnalyticsConfig final : public Engine::DataAsset {
public:
    static constexpr const char* kPath = "settings/Analytics.asset.json";

    static void Reflect(Engine::TypeBuilder<AnalyticsConfig>& t);

    // The upload address of the records; empty leaves the event service unstarted.
    const std::string& Address() const { return _address; }
    // Uploads to `address` for this run (a run pointed at a local backend); the file is unchanged.
    void UseAddress(std::string address) { _address = std::move(address); }
    // Project token of the app's own analytics project (the app panel).
    const std::string& Token() const { return _token; }
    // Project token of the project shared by all the maker's apps (the common panel).
    const std::string& CommonMoreAppsToken() const { return _commonMoreAppsToken; }
    // Most records in one upload.
    int MaxSyncEvents() const { return _maxSyncEvents; }
    // Pause of the upload loop, in whole seconds.
    int Delay() const { return _sendDelay; }
    // Sent with every record as "sandbox".
    bool IsSandbox() const { return _isSandbox; }
    // Not read: the routing between the projects comes from the backend.
    bool DuplicateEventsToCommonMoreApps() const { return _duplicateEventsToCommonMoreApps; }
    // True: the placement A/B tests report the assignment, the A/B test controller does not.
    bool UsePlaxiAbTest() const { return _usePlaxiABTest; }
    // The A/B tests the controller fills, in this order; entries that did not load are left out.
    std::vector<const ABTestConfig*> AbTestConfigs() const;

private:
    std::string _address;
    std::string _token;
    std::string _commonMoreAppsToken;
    int _maxSyncEvents = 100;
    int _sendDelay = 10;
    bool _isSandbox = true;
    bool _duplicateEventsToCommonMoreApps = false;
    bool _usePlaxiABTest = false;
    std::vector<Engine::Ref<ABTestConfig>> _abTestConfigs;
};

}  // namespace Analytics
