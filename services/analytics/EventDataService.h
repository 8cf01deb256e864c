#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/JsonContext.h"
#include "services/analytics/AnalyticData.h"
#include "services/analytics/PendingEvent.h"
#include "utils/storage/PrefsStorage.h"
#include "utils/threading/DisposableWithCts.h"

namespace Analytics {

class AnalyticsConfig;

// The analytics state of the install, kept in the preferences store "analytics": the launch
// state (Data), the user properties, the records waiting for upload, the pending events and the
// allowed event names. Assigning a map or list replaces it and stores it at once (a storage
// failure is printed by the store and passed on; the new value stays in memory and reaches the
// file with the next store). A stored value that cannot be read back loads as the default with
// one warning naming the key. Main thread.
class EventDataService final : public Utils::Threading::DisposableWithCts {
public:
    // Whole seconds since 1970-01-01 00:00 UTC.
    using Clock = std::function<std::int64_t()>;

    static constexpr const char* SavedEventQueueKey = "event_queue_key";

    // Loads the stored state. `notMonetizedVersion` is the version of an earlier release the
    // install ran ("" when none); on the install's first construction it goes first in the
    // version list. `utcNow` times the first launch.
    EventDataService(const AnalyticsConfig& settings, std::string notMonetizedVersion, Clock utcNow = SystemUtcNow);
    ~EventDataService() override;
    EventDataService(const EventDataService&) = delete;
    EventDataService& operator=(const EventDataService&) = delete;

    // Counts this launch (the first one also times it), adds the running version to the list
    // when new, and names the platform. Once per run.
    void Init();
    void SetAllowedEvents(std::vector<std::string> allowedEvents) { SetAllowedEventsList(std::move(allowedEvents)); }
    // The install's device id, sent as "distinct_id" (null until set).
    void SetDeviceId(std::string id) { _deviceId = std::move(id); }
    // The built-in properties of one record, in their order, with the token of the chosen panel.
    Engine::Text::JsonNode GetUserProperty(bool commonMoreAppsPanel) const;
    // Stops storing Data on change, then disposes the base.
    void Dispose() override;

    AnalyticData& Data() { return _data; }
    const AnalyticData& Data() const { return _data; }
    // Key text to value.
    const Engine::Text::JsonNode& UserProperty() const { return _userProperty; }
    void SetUserProperty(Engine::Text::JsonNode value);
    // Record key (a GUID) to record {"event", "properties"}, oldest first.
    const Engine::Text::JsonNode& TempEventData() const { return _tempEventData; }
    void SetTempEventData(Engine::Text::JsonNode value);
    const std::vector<PendingEvent>& SavedEventsBeforeInit() const { return _savedEventsBeforeInit; }
    void SetSavedEventsBeforeInit(std::vector<PendingEvent> value);
    const std::vector<std::string>& AllowedEvents() const { return _allowedEvents; }
    void SetAllowedEventsList(std::vector<std::string> value);

    static std::int64_t SystemUtcNow();

private:
    template <class T>
    void LoadStored(const char* key, T& into, bool (*fits)(const T&) = nullptr);
    void StoreData();

    AnalyticData _data;
    Utils::Storage::PrefsStorage _userPrefs{"analytics"};
    std::string _token;
    std::string _commonMoreAppsToken;
    bool _isSandbox = true;
    std::string _deviceId;
    Engine::Text::JsonNode _userProperty = Engine::Text::JsonNode::object();
    Engine::Text::JsonNode _tempEventData = Engine::Text::JsonNode::object();
    std::vector<PendingEvent> _savedEventsBeforeInit;
    std::vector<std::string> _allowedEvents;
    std::string _os = "Editor";
    Clock _utcNow;
};

}  // namespace Analytics
