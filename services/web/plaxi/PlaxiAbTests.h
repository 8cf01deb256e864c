#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/EntryPoints.h"
#include "services/analytics/ActiveAbTests.h"
#include "services/analytics/ObservableValue.h"
#include "services/network/AbTestModel.h"
#include "utils/net/InternetChecker.h"
#include "utils/storage/PrefsStorage.h"

namespace Analytics {
class AbTestController;
class EventDataService;
class IEventService;
}  // namespace Analytics
namespace Runtime::Network {
class NetworkRequests;
}

namespace Runtime::Plaxi {

// This install's variants of the backend's placement A/B tests. Once per run, once connected, it
// fetches the variant of every test the backend lists that it has not stored yet (a stored
// variant stays for good), forces a fixed variant of test 1 on old Android systems, then
// publishes, reports, stores ("PlaxiAbTest.selected_abtest") and merges the map into the A/B
// test controller. A failed list request ends the sequence with nothing published. Main thread.
class PlaxiAbTests final : public Engine::DI::IAsyncStartable {
public:
    static constexpr std::int32_t OldOsAbTestReplacement = 1;
    static constexpr const char* OldOsForcesVariant = "android_monetization_Molarist_test1_var0";
    static constexpr const char* AbTest = "ab_test";

    // What the old-system rule reads of the platform.
    struct Platform {
        bool isAndroid = false;
        // On Android "Android OS <version> / API-<level>" and so on, pieces split by single spaces.
        std::string operatingSystem;

        // The running platform's.
        static Platform Current();
    };

    // The services are the container's and outlive this one; the connectivity checker is this
    // service's own, probing `probeUrl`.
    PlaxiAbTests(Network::NetworkRequests& networkRequests, Analytics::EventDataService& eventDataService,
                 Analytics::IEventService& eventService, Analytics::AbTestController& abTestService,
                 std::string probeUrl = Utils::InternetConnection::InternetChecker::DefaultUrl(),
                 Platform platform = Platform::Current());

    // The start sequence. Ends cancelled when `token` is cancelled, wherever it waits; a failure
    // of the list request ends it with that failure.
    Engine::Async::Task<> StartAsync(Engine::Async::CancellationToken token) override;
    // Completes, always successfully, once the start sequence has ended in any way.
    Engine::Async::Task<> WhenStartEnded() const { return _startEnded.task(); }

    // Empty until the start sequence publishes, then assigned once.
    Analytics::IReadOnlyObservableValue<Analytics::ActiveAbTests>& ActiveAbTest() { return _activeAbTest; }
    // True once the start sequence has published its map.
    bool AbTestsSyncronized() const { return _abTestsSyncronized; }
    // True when the install has run more than one app version; known once the sequence began.
    bool IsOldUser() const { return _isOldUser; }

private:
    Engine::Async::Task<> RunStartSequence(Engine::Async::CancellationToken token);
    void LoadData();
    void CheckNewUser();
    Engine::Async::Task<Analytics::ActiveAbTests> GetAbVariants(std::vector<Network::AbTestModel::AbTest> tests,
                                                                Engine::Async::CancellationToken token);
    Analytics::ActiveAbTests ReplaceAbTestForOldOS(const Analytics::ActiveAbTests& tests) const;
    void OnAbTestReception(const Analytics::ActiveAbTests& tests);
    Engine::Async::Task<> SendAllAbTestEvents(Analytics::ActiveAbTests tests);

    bool _abTestsSyncronized = false;
    bool _isOldUser = false;
    Network::NetworkRequests& _networkRequests;
    Analytics::EventDataService& _eventDataService;
    Analytics::IEventService& _eventService;
    Analytics::AbTestController& _abTestService;
    Analytics::ObservableValue<Analytics::ActiveAbTests> _activeAbTest;
    Utils::Storage::PrefsStorage _playerStorage{"PlaxiAbTest"};
    Utils::InternetConnection::InternetChecker _internetChecker;
    Analytics::ActiveAbTests _loadedAbtests;
    std::vector<std::string> _oldOsVersions{"5", "6", "7", "8", "9", "10", "11"};
    Platform _platform;
    Engine::Async::TaskCompletionSource<> _startEnded;
};

}  // namespace Runtime::Plaxi
