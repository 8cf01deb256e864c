/*
 * Takes analytics events from the game, chooses the panels they go to and adds finished records to
 * the upload store in EventDataService. SendEventAsync checks the connection and the routing, and
 * SendToGamePanel builds the record. Events that reach it before initialization are put into a
 * stored pending list and sent again once the service is initialized and the account id is known.
 * InitAsync obtains the routing, opens the service and starts both the sync and the resending of
 * events left by earlier runs. Serial numbers tell those earlier events from the ones this run has
 * queued.
 */
#include "services/analytics/EventService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/crypto/Guid.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/EventDataService.h"
#include "services/analytics/EventNames.h"
#include "services/network/GameCustomDataService.h"
#include "utils/net/InternetChecker.h"

namespace Analytics {
namespace {

using Engine::Async::CancellationToken;
using Engine::Async::OperationCanceledException;
using Engine::Async::Task;
using Engine::Text::JsonNode;

constexpr const char* kMixPanelUsageKey = "mixpanel_usage_key";
constexpr const char* kMixPanelUsageDataKey = "mixPanelUsageType";
constexpr const char* kAccountIdKey = "account_id";

// A parameter object: anything else (such as null) counts as no parameters.
JsonNode AsObject(JsonNode params) { return params.is_object() ? std::move(params) : JsonNode::object(); }

// Keys already present win, so the order of the calls sets the precedence between sources.
void AddMissing(JsonNode& into, const JsonNode& from) {
    for (const auto& [key, value] : from.items()) {
        if (!into.contains(key)) into[key] = value;
    }
}

}  // namespace

EventService::EventService(const AnalyticsConfig& settings, EventDataService& eventPrefs,
                           Utils::InternetConnection::InternetChecker& internetChecker,
                           Runtime::Network::GameCustomDataService& gameCustomDataService)
    : _maxEvents(settings.MaxSyncEvents()),
      _url(settings.Address()),
      _delay(static_cast<float>(settings.Delay())),
      _internetChecker(internetChecker),
      _eventPrefs(eventPrefs),
      _gameCustomDataService(gameCustomDataService) {
    // Loaded events are numbered first, and the count taken below then separates them from later
    // ones. This relies on serials starting at 1: with three loaded events, 1 to 3 are from
    // earlier runs and 4 onwards from this one.
    for (const PendingEvent& stored : _eventPrefs.SavedEventsBeforeInit()) {
        _savedEventsBeforeInit.push_back({_nextSerial++, stored.Item1, AsObject(stored.Item2)});
    }
    _earlierRunsPending = _savedEventsBeforeInit.size();
}

EventService::~EventService() {
    if (!IsDisposed()) Dispose();
}

void EventService::Init() { InitAsync(Token()).Forget(); }

Task<> EventService::InitAsync(CancellationToken token) {
    // Without an address _initialized stays false, so SendToGamePanel goes on queuing events
    // instead of recording them.
    if (_url.empty()) {
        Engine::Log::Warning("[EventService] will not work, url is empty");
        co_return;
    }
    MixPanelUsage usage = co_await GetMixPanelUsage(token);
    if (token.IsCancellationRequested()) co_return;
    // The routing and the flag are set with no suspension between them. A sender that waits for
    // InfoIsLoaded therefore finds _initialized true when it resumes, which leaves the pending
    // queue to events sent offline before this point.
    _mixPanelUsage = usage;
    _initialized = true;
    SyncEventsAsync(token).Forget();
    SendNotInitedEvents(token).Forget();
    Engine::Log::Info("[EventService] Initialized");
}

// Tries the fetched routing, then the one saved by an earlier run, then the app panel alone.
// Cancellation leaves as an exception before anything is saved.
Task<MixPanelUsage> EventService::GetMixPanelUsage(CancellationToken token) {
    std::optional<MixPanelUsage> fetched =
        co_await _gameCustomDataService.GetCustomDataAsync<std::optional<MixPanelUsage>>(kMixPanelUsageDataKey);
    if (token.IsCancellationRequested()) throw OperationCanceledException();
    MixPanelUsage usage;
    if (fetched) {
        _prefsStorage.Save(kMixPanelUsageKey, *fetched);
        usage = *fetched;
    } else if (std::optional<MixPanelUsage> stored = LoadStoredUsage()) {
        usage = *stored;
    } else {
        usage.AppPanelOnly = true;
    }
    // Set on all three paths, because SendEventAsync waits for this flag even when the routing is
    // only the default.
    usage.InfoIsLoaded = true;
    co_return usage;
}

std::optional<MixPanelUsage> EventService::LoadStoredUsage() const {
    if (!_prefsStorage.IsExists(kMixPanelUsageKey)) return std::nullopt;
    try {
        return _prefsStorage.Load<MixPanelUsage>(kMixPanelUsageKey);
    } catch (const std::exception&) {
        // The unreadable value stays in the store until a successful fetch overwrites it.
        Engine::Log::Warning("[EventService] The stored routing cannot be read; using the default");
        return std::nullopt;
    }
}

void EventService::SendEvent(const std::string& eventName) { SendEvent(eventName, JsonNode::object()); }

void EventService::SendEvent(const std::string& eventName, JsonNode eventParams) {
    SendEventAsync(eventName, std::move(eventParams)).Forget();
}

Task<> EventService::SendEventAsync(std::string eventName, JsonNode eventParams) {
    return SendEventAsync(std::move(eventName), AsObject(std::move(eventParams)), Token());
}

// Name and parameters are taken by value, because the coroutine suspends and must own them after
// the caller has returned.
Task<> EventService::SendEventAsync(std::string eventName, JsonNode eventParams, CancellationToken token) {
    const bool connected = co_await _internetChecker.CheckConnectionAsync();
    if (token.IsCancellationRequested()) co_return;
    // Offline, the routing is not waited for, as it may never arrive. The event goes to the app
    // panel only, even if the routing names another.
    if (!connected) {
        Engine::Log::Info("[EventService] no internet use game panel only");
        SendToGamePanel(eventName, eventParams, false);
        co_return;
    }
    try {
        co_await Engine::Async::WaitUntil([this] { return _mixPanelUsage.InfoIsLoaded; }, token);
    } catch (const OperationCanceledException&) {
        co_return;
    }
    // BothPanels is tested first and overrides the other two flags. If no flag is set, the event
    // is not recorded.
    if (_mixPanelUsage.BothPanels) {
        Engine::Log::Info("[EventService] send to both panels");
        SendToGamePanel(eventName, eventParams, false);
        SendToGamePanel(eventName, eventParams, true);
    } else if (_mixPanelUsage.AppPanelOnly) {
        Engine::Log::Info("[EventService] send to AppPanel Only");
        SendToGamePanel(eventName, eventParams, false);
    } else if (_mixPanelUsage.CommonMoreAppsOnly) {
        Engine::Log::Info("[EventService] send to CommonMoreApps Only");
        SendToGamePanel(eventName, eventParams, true);
    }
}

void EventService::SendToGamePanel(const std::string& eventName, const JsonNode& eventParams, bool commonMoreAppsPanel) {
    // This check comes before the allowed list, so a queued event is judged by the list in force
    // when it is sent again.
    if (!_initialized) {
        Engine::Log::Warning("[EventService] Not initialized yet, add to queue " + eventName);
        SendEventOnInitializedAsync(eventName, eventParams, Token()).Forget();
        return;
    }
    const std::vector<std::string>& allowed = _eventPrefs.AllowedEvents();
    // An empty allowed list refuses every event. A refused event uses up no index.
    if (std::find(allowed.begin(), allowed.end(), eventName) == allowed.end()) {
        Engine::Log::Warning("[EventService] Not allowed event: " + eventName);
        return;
    }
    // Only app panel records advance the index. For an event sent to both panels the app record
    // comes first, so with _id at 4 both records carry 5.
    if (!commonMoreAppsPanel) ++_id;

    JsonNode properties = _eventPrefs.GetUserProperty(commonMoreAppsPanel);
    properties["idx"] = _id;
    // Precedence runs from the built-in properties and "idx" through the event's own parameters
    // and the external properties to the user properties. An event parameter called "token"
    // therefore cannot replace the panel's token.
    AddMissing(properties, eventParams);
    AddMissing(properties, _commonExternalProperties);
    AddMissing(properties, _eventPrefs.UserProperty());
    JsonNode record = JsonNode::object();
    record["event"] = eventName;
    record["properties"] = std::move(properties);

    JsonNode records = _eventPrefs.TempEventData();
    // A new GUID puts the record at the end of the map, which keeps the oldest-first order that
    // SelectBatch relies on.
    records[Engine::Crypto::Guid::NewGuid()] = std::move(record);
    _eventPrefs.SetTempEventData(std::move(records));
}

Task<> EventService::SendEventOnInitializedAsync(std::string eventName, JsonNode eventParams, CancellationToken token) {
    Pending pending{_nextSerial++, std::move(eventName), std::move(eventParams)};
    // The queue drives resending in this run, while the second list is what gets stored. Storing
    // before the first wait keeps the event if the run ends early.
    _eventsQueue.push_back(pending);
    _savedEventsBeforeInit.push_back(std::move(pending));
    StorePending();
    try {
        co_await Engine::Async::WaitUntil([this] { return _initialized; }, token);
        // Resent events carry the account id, so being initialized is not enough.
        co_await Engine::Async::WaitUntil([this] { return _isUserIdSet; }, token);
    } catch (const OperationCanceledException&) {
        co_return;  // the event stays in the stored pending list for the next run
    }
    // Each queued event has its own waiting coroutine, and all of them drain this one queue.
    // Taking the entry out before the co_await keeps two of them from sending the same event.
    while (!_eventsQueue.empty()) {
        Pending next = std::move(_eventsQueue.front());
        _eventsQueue.pop_front();
        co_await ResendPending(std::move(next), token);
        if (token.IsCancellationRequested()) co_return;
    }
}

Task<> EventService::SendNotInitedEvents(CancellationToken token) {
    Engine::Log::Warning("[EventService] find offline events count " + std::to_string(_savedEventsBeforeInit.size()));
    if (_savedEventsBeforeInit.empty()) co_return;
    try {
        co_await Engine::Async::WaitUntil([this] { return _isUserIdSet; }, token);
    } catch (const OperationCanceledException&) {
        co_return;
    }
    // Copied first, because ResendPending removes entries from the list being read. Events of this
    // run are left out, since their own coroutines send them and they would otherwise go out
    // twice.
    std::vector<Pending> earlier;
    for (const Pending& pending : _savedEventsBeforeInit) {
        if (pending.serial <= _earlierRunsPending) earlier.push_back(pending);
    }
    for (Pending& pending : earlier) {
        co_await ResendPending(std::move(pending), token);
        if (token.IsCancellationRequested()) co_return;
    }
    SendEventsForced().Forget();
}

// Expects _initialized to be true, as both callers ensure; before that, the send would queue the
// event a second time.
Task<> EventService::ResendPending(Pending pending, CancellationToken token) {
    if (pending.eventParams.contains(kAccountIdKey)) {
        Engine::Log::Warning("[EventService] An item with the same key has already been added. Key: account_id");
    } else {
        pending.eventParams[kAccountIdKey] = _accountId;
    }
    co_await SendEventAsync(pending.eventName, pending.eventParams, token);
    if (token.IsCancellationRequested()) co_return;  // not recorded: it stays pending
    // Removed only after the send has returned, so a run that ends in between still finds the
    // event in the list. An event refused by the allowed list is removed too.
    ForgetPending(pending.serial);
}

void EventService::StorePending() {
    std::vector<PendingEvent> stored;
    stored.reserve(_savedEventsBeforeInit.size());
    for (const Pending& pending : _savedEventsBeforeInit) stored.push_back({pending.eventName, pending.eventParams});
    _eventPrefs.SetSavedEventsBeforeInit(std::move(stored));
}

void EventService::ForgetPending(std::uint64_t serial) {
    // Matched by serial, because the same event name and parameters can be pending more than once.
    std::erase_if(_savedEventsBeforeInit, [serial](const Pending& pending) { return pending.serial == serial; });
    StorePending();
}

void EventService::SetUserProperty(const JsonNode& properties) {
    // Each key goes through the overload below, so the whole map is stored once per key and
    // "account_id" gets its special handling here too.
    for (const auto& [key, value] : properties.items()) SetUserProperty(key, value);
}

void EventService::SetUserProperty(const std::string& key, JsonNode property) {
    JsonNode userProperty = _eventPrefs.UserProperty();
    userProperty[key] = property;
    _eventPrefs.SetUserProperty(std::move(userProperty));
    if (key == kAccountIdKey) {
        // Text is taken as it is and other values as their JSON text, so the number 42 becomes
        // "42".
        _accountId = property.is_string() ? property.get<std::string>() : property.dump();
        // Releases the coroutines that wait to resend pending events, so _accountId must be filled
        // before this. An account id stored by an earlier run does not set the flag; it has to be
        // passed in again.
        _isUserIdSet = true;
    }
    if (key == EventProperties::AbTestGroupNames) _isAbTestGroupNameSet = true;
}

void EventService::AddExternalProperty(const std::string& key, JsonNode property) {
    // Adding is strict: a second value for a key throws and the first one stays.
    // UpdateExternalProperty is the way to replace a value, and it also accepts a new key.
    if (_commonExternalProperties.contains(key))
        throw DuplicateKeyError("An item with the same key has already been added. Key: " + key);
    _commonExternalProperties[key] = std::move(property);
}

void EventService::UpdateExternalProperty(const std::string& key, JsonNode property) {
    _commonExternalProperties[key] = std::move(property);
}

}  // namespace Analytics
