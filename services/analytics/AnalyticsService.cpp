/*
 * Runs the start-up as one coroutine in which each step depends on the one before: connection,
 * allowed names, event service, account id, A/B variants, launch events. Initialize counts the
 * launch at once and leaves the rest running, so a launch without a connection is still counted.
 */
#include "services/analytics/AnalyticsService.h"

#include <utility>

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/json/JsonContext.h"
#include "services/analytics/AbTestController.h"
#include "services/analytics/EventDataService.h"
#include "services/analytics/EventService.h"
#include "services/network/NetworkRequests.h"
#include "services/network/RequestException.h"

namespace Analytics {

using Engine::Async::CancellationToken;
using Engine::Async::Task;

AnalyticsService::AnalyticsService(Runtime::Network::NetworkRequests& requests, Analytics::EventService& eventService,
                                   Analytics::AbTestController& abTestController,
                                   Analytics::EventDataService& dataService, std::string probeUrl)
    : _dataService(dataService),
      _abTestController(abTestController),
      _eventService(eventService),
      _requests(requests),
      _internetChecker(std::move(probeUrl)) {}

// The owner may have disposed the service already, so Dispose runs here only if it has not.
AnalyticsService::~AnalyticsService() {
    if (!IsDisposed()) Dispose();
}

IEventService& AnalyticsService::EventService() const { return _eventService; }

void AnalyticsService::Initialize() {
    // Init has to come first, because the session number logged next, and tested again in
    // InitAsync, is the one it has just counted.
    _dataService.Init();
    Engine::Log::Info("--> Session " + std::to_string(_dataService.Data().Session()) + " <--");
    InitAsync(Token()).Forget();
}

Task<> AnalyticsService::InitAsync(CancellationToken token) {
    co_await _internetChecker.AwaitConnectionAsync();
    std::vector<std::string> allowed = co_await GetAllowedEvents(token);
    // The names go in before the event service starts, so the first event is already checked
    // against them.
    _dataService.SetAllowedEvents(std::move(allowed));
    _eventService.Init();
    while (!_eventService.IsUserIdSet()) co_await Engine::Async::NextFrame(Engine::Async::Timing::Update, token);
    co_await _abTestController.ReceiveVariants();
    // ReceiveVariants takes no token, so a disposal during that wait is noticed only here, before
    // anything is sent.
    if (token.IsCancellationRequested()) co_return;
    if (_dataService.Data().Session() == 1) {
        Engine::Text::JsonNode parameters = Engine::Text::JsonNode::object();
        // An invite state that is not known is reported as false.
        parameters["from_invite_friend_task"] = _eventService.FromInviteFriend().value_or(false);
        _eventService.SendEvent("launch_first_time", std::move(parameters));
    }
    _eventService.SendEvent("session_start");
}

Task<std::vector<std::string>> AnalyticsService::GetAllowedEvents(CancellationToken token) {
    while (true) {
        try {
            const auto answer = co_await _requests.GetEvents();
            std::vector<std::string> allowed;
            for (const auto& event : *answer.Data) {
                if (event.Enabled) allowed.push_back(event.Name);
            }
            // An empty list is a valid answer and is not retried; every event is then refused.
            co_return allowed;
        } catch (const Runtime::Network::RequestException& error) {
            // Without the list the event service cannot start: try again rather than give up.
            Engine::Log::Warning(std::string("[AnalyticsService] event list request failed, retrying: ") + error.what());
        }
        // The pause stands after the handler because C++ does not allow co_await inside a catch
        // block. Only a RequestException leads here; any other exception leaves the loop and ends
        // the start-up.
        co_await Engine::Async::Delay(kEventListRetryPause, token);
        co_await _internetChecker.AwaitConnectionAsync();
    }
}

}  // namespace Analytics
