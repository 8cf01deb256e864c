#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/EntryPoints.h"
#include "utils/net/InternetChecker.h"
#include "utils/threading/DisposableWithCts.h"

namespace Runtime::Network {
class NetworkRequests;
}

namespace Analytics {

class AbTestController;
class EventDataService;
class EventService;
class IEventService;

// The analytics start-up of every launch: counts the launch, then in the background waits for a
// connection, fetches the allowed events, starts the event service, waits for the account id,
// has the A/B tests fetched and reports the first launch and the start of the launch. Disposing
// it ends the sequence where it waits. Main thread.
class AnalyticsService final : public Engine::DI::IInitializable, public Utils::Threading::DisposableWithCts {
public:
    // Seconds between two attempts at the event list, as the connectivity checker's pause.
    static constexpr float kEventListRetryPause = 10.f;

    // The services are the container's and outlive this one; the connectivity checker is this
    // service's own, probing `probeUrl`.
    AnalyticsService(Runtime::Network::NetworkRequests& requests, Analytics::EventService& eventService,
                     Analytics::AbTestController& abTestController, Analytics::EventDataService& dataService,
                     std::string probeUrl = Utils::InternetConnection::InternetChecker::DefaultUrl());
    ~AnalyticsService() override;

    // Counts the launch, logs "--> Session N <--" and starts the sequence without waiting for it.
    void Initialize() override;

    IEventService& EventService() const;
    Analytics::AbTestController& AbTestController() const { return _abTestController; }
    Analytics::EventDataService& DataService() const { return _dataService; }

private:
    Engine::Async::Task<> InitAsync(Engine::Async::CancellationToken token);
    // The names of the enabled records; a failed request is tried again once connected.
    Engine::Async::Task<std::vector<std::string>> GetAllowedEvents(Engine::Async::CancellationToken token);

    Analytics::EventDataService& _dataService;
    Analytics::AbTestController& _abTestController;
    Analytics::EventService& _eventService;
    Runtime::Network::NetworkRequests& _requests;
    Utils::InternetConnection::InternetChecker _internetChecker;
};

}  // namespace Analytics
