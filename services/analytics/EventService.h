#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/json/JsonContext.h"
#include "services/analytics/IEventService.h"
#include "services/analytics/MixPanelUsage.h"
#include "utils/storage/PrefsStorage.h"
#include "utils/threading/DisposableWithCts.h"

namespace Runtime::Network {
class GameCustomDataService;
}
namespace Utils::InternetConnection {
class InternetChecker;
}

namespace Analytics {

class AnalyticsConfig;
class EventDataService;

// AddExternalProperty with a key already present.
class DuplicateKeyError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The analytics event sink: checks each event against the allowed names, routes it to the app
// panel, the common panel or both (the backend's routing record; offline always the app
// panel), builds its properties and stores the record in the analytics state. Events that come
// before Init are pending: kept in the stored pending list until their record is stored, also
// across runs. Once initialised, an upload loop sends the stored records in batches; a batch
// leaves the store only when the peer took it (2xx) or refused it for good (a 4xx other than 408
// and 429), so a record may arrive twice but is never lost. Log lines never hold a token.
// Everything it starts ends when it is disposed. Main thread.
class EventService final : public IEventService, public Utils::Threading::DisposableWithCts {
public:
    // Keeps references to the state, the checker and the custom-data service: they outlive it.
    EventService(const AnalyticsConfig& settings, EventDataService& eventPrefs,
                 Utils::InternetConnection::InternetChecker& internetChecker,
                 Runtime::Network::GameCustomDataService& gameCustomDataService);
    ~EventService() override;
    EventService(const EventService&) = delete;
    EventService& operator=(const EventService&) = delete;

    // Loads the routing, then starts the upload loop and the pending events of earlier runs.
    // Returns at its first wait. With an empty upload address the service stays uninitialised.
    void Init();

    bool IsAccountId() const override { return _isAccountId; }
    void SetIsAccountId(bool value) override { _isAccountId = value; }
    bool IsAbTestPropertySet() const override { return _isAbTestPropertySet; }
    bool IsUserIdSet() const override { return _isUserIdSet; }
    bool IsAbTestGroupNameSet() const override { return _isAbTestGroupNameSet; }
    std::optional<bool> FromInviteFriend() const override { return _fromInviteFriend; }
    void SetFromInviteFriend(std::optional<bool> value) override { _fromInviteFriend = value; }

    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, Engine::Text::JsonNode eventParams) override;
    void SetUserProperty(const Engine::Text::JsonNode& properties) override;
    void SetUserProperty(const std::string& key, Engine::Text::JsonNode property) override;
    void AddExternalProperty(const std::string& key, Engine::Text::JsonNode property) override;
    void UpdateExternalProperty(const std::string& key, Engine::Text::JsonNode property) override;
    Engine::Async::Task<> SendEventsForced() override;

    // Records the event like SendEvent; completes once its records are stored or it was dropped
    // (or held as pending). A storage failure fails the task.
    Engine::Async::Task<> SendEventAsync(std::string eventName, Engine::Text::JsonNode eventParams);
    // One upload attempt: completes when it is over (at once when another attempt runs).
    Engine::Async::Task<> SendDataAsync();

    bool IsInitialized() const { return _initialized; }
    // Attempts started in this run.
    int LockCounter() const { return _lockCounter; }

private:
    // A pending event with the number that tells it apart in the stored pending list.
    struct Pending {
        std::uint64_t serial = 0;
        std::string eventName;
        Engine::Text::JsonNode eventParams;
    };
    // How an attempt ended for its batch.
    enum class UploadOutcome { Taken, Refused, Failed };

    Engine::Async::Task<> InitAsync(Engine::Async::CancellationToken token);
    Engine::Async::Task<MixPanelUsage> GetMixPanelUsage(Engine::Async::CancellationToken token);
    // The last routing received, when one is stored and readable.
    std::optional<MixPanelUsage> LoadStoredUsage() const;
    Engine::Async::Task<> SendEventAsync(std::string eventName, Engine::Text::JsonNode eventParams,
                                         Engine::Async::CancellationToken token);
    void SendToGamePanel(const std::string& eventName, const Engine::Text::JsonNode& eventParams,
                         bool commonMoreAppsPanel);
    Engine::Async::Task<> SendEventOnInitializedAsync(std::string eventName, Engine::Text::JsonNode eventParams,
                                                      Engine::Async::CancellationToken token);
    Engine::Async::Task<> SendNotInitedEvents(Engine::Async::CancellationToken token);
    // Adds "account_id" and records the event again; it leaves the stored pending list once
    // recorded.
    Engine::Async::Task<> ResendPending(Pending pending, Engine::Async::CancellationToken token);
    void StorePending();
    void ForgetPending(std::uint64_t serial);

    Engine::Async::Task<> SyncEventsAsync(Engine::Async::CancellationToken token);
    Engine::Async::Task<> SendDataAsync(Engine::Async::CancellationToken token);
    Engine::Async::Task<> SendEventsForcedAsync(Engine::Async::CancellationToken token);
    // Keys of the records of the next batch, oldest first.
    std::vector<std::string> GetTempHashAsync() const;
    // Posts `data` (logged as `maskedData`) and tells what became of the batch; never throws.
    Engine::Async::Task<UploadOutcome> SendEventToMixPanel(std::string data, std::string maskedData,
                                                           Engine::Async::CancellationToken token);
    void RemoveBatch(const std::vector<std::string>& keys);

    bool _isUserIdSet = false;
    bool _isAbTestGroupNameSet = false;
    std::optional<bool> _fromInviteFriend;
    int _maxEvents;
    std::string _url;
    float _delay;  // seconds of scaled time between two attempts of the loop
    Utils::InternetConnection::InternetChecker& _internetChecker;
    EventDataService& _eventPrefs;
    Runtime::Network::GameCustomDataService& _gameCustomDataService;
    MixPanelUsage _mixPanelUsage;
    std::deque<Pending> _eventsQueue;
    Engine::Text::JsonNode _commonExternalProperties = Engine::Text::JsonNode::object();
    std::vector<Pending> _savedEventsBeforeInit;  // working copy of the stored pending list
    std::size_t _earlierRunsPending = 0;           // how many of them earlier runs left
    std::uint64_t _nextSerial = 1;
    Utils::Storage::PrefsStorage _prefsStorage{"MixPanelKey"};
    bool _initialized = false;
    int _id = 0;
    bool _isInSendingProcess = false;
    int _lockCounter = 0;
    std::string _accountId;
    bool _isAccountId = false;
    bool _isAbTestPropertySet = false;
};

}  // namespace Analytics
