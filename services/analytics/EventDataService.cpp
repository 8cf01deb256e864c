/*
 * Loads the analytics state of the install from preferences, keeps it in memory and writes changes
 * back. The constructor restores each key on its own, so one damaged value does not cost the
 * others, and then installs a handler that stores the launch state whenever it changes. Init then
 * counts the launch, which also sends the constructor's version list to storage through that
 * handler. GetUserProperty combines this state with device and application data into the base
 * properties of an event record. Dispose removes the handler, after which launch state changes
 * stay in memory.
 */
#include "services/analytics/EventDataService.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/core/Log.h"
#include "engine/json/IsoDate.h"
#include "engine/platform/Application.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/text/Localization.h"
#include "services/analytics/AnalyticsConfig.h"
#include "utils/device/DeviceProperties.h"
#include "utils/extensions/DateTimeExtension.h"
#include "utils/extensions/ListExtensions.h"

namespace Analytics {
namespace {

using Engine::Text::JsonNode;

constexpr const char* kUserPropertyKey = "user_prop";
constexpr const char* kTempEventDataKey = "test_events";
constexpr const char* kDataKey = "user_pref";
constexpr const char* kAllowedEventsKey = "allowed_events";
constexpr const char* kVersionInsertedKey = "not_monetized_version_inserted";

const char* DeviceTypeName(Engine::DeviceType type) {
    switch (type) {
        case Engine::DeviceType::Handheld: return "Handheld";
        case Engine::DeviceType::Console: return "Console";
        case Engine::DeviceType::Desktop: return "Desktop";
        case Engine::DeviceType::Unknown: break;
    }
    return "Unknown";
}

bool IsObject(const JsonNode& value) { return value.is_object(); }

}  // namespace

// Reads into a temporary and assigns only after the load and the optional check succeed, so on
// failure the target keeps the default it had. A value that parses but has the wrong shape, such
// as an array where an object is needed, ends in the same warning as one that throws.
template <class T>
void EventDataService::LoadStored(const char* key, T& into, bool (*fits)(const T&)) {
    if (!_userPrefs.IsExists(key)) return;
    try {
        T value = _userPrefs.Load<T>(key);
        if (fits == nullptr || fits(value)) {
            into = std::move(value);
            return;
        }
    } catch (const std::exception&) {
    }
    // Only the key is named; neither the stored text nor the exception message goes to the log,
    // since they could carry user data.
    Engine::Log::Warning(std::string("[EventDataService] The stored value of \"") + key +
                         "\" cannot be read; it starts anew");
}

EventDataService::EventDataService(const AnalyticsConfig& settings, std::string notMonetizedVersion, Clock utcNow)
    : _token(settings.Token()),
      _commonMoreAppsToken(settings.CommonMoreAppsToken()),
      _isSandbox(settings.IsSandbox()),
      _utcNow(std::move(utcNow)) {
    // The user properties and records are later used as key-to-value maps, so anything but a JSON
    // object is refused here.
    LoadStored(kUserPropertyKey, _userProperty, &IsObject);
    LoadStored(kTempEventDataKey, _tempEventData, &IsObject);
    LoadStored(SavedEventQueueKey, _savedEventsBeforeInit);
    // The version list is seeded only when the key is absent. A key that exists but cannot be read
    // leaves the defaults, and Init then adds the running version.
    if (_userPrefs.IsExists(kDataKey)) {
        LoadStored(kDataKey, _data);
    } else {
        _data.SetAppAllVersion({Engine::Application::version()});
    }
    LoadStored(kAllowedEventsKey, _allowedEvents);
    // The flag is saved even when no earlier version was given, so the first construction decides
    // for good: a version passed on a later launch is ignored.
    if (!_userPrefs.IsExists(kVersionInsertedKey)) {
        if (!notMonetizedVersion.empty()) {
            std::vector<std::string> versions = _data.AppAllVersion();
            // The front position matters because GetUserProperty reports the first entry as the
            // minimum version: "1.0.0" put before "2.0.0" makes "1.0.0" the minimum.
            versions.insert(versions.begin(), std::move(notMonetizedVersion));
            _data.SetAppAllVersion(std::move(versions));
        }
        _userPrefs.Save(kVersionInsertedKey, true);
    }
    // Installed last, so filling _data above triggers no store. The handler captures this object,
    // and Dispose must clear it before the object goes away.
    _data.SetModifiedHandler([this] { StoreData(); });
}

EventDataService::~EventDataService() {
    if (!IsDisposed()) Dispose();
}

void EventDataService::Init() {
    // A second call in the same run would count another session. Unreadable launch state loads as
    // session 0, so that launch becomes session 1 again and gets a new first launch time.
    _data.SetSession(_data.Session() + 1);
    if (_data.Session() == 1) _data.SetLaunchFirstTime(_utcNow());
    const std::string& version = Engine::Application::version();
    const std::vector<std::string>& versions = _data.AppAllVersion();
    // The list keeps the order in which versions first ran; going back to an older version adds
    // nothing and moves nothing.
    if (std::find(versions.begin(), versions.end(), version) == versions.end()) {
        std::vector<std::string> grown = versions;
        grown.push_back(version);
        _data.SetAppAllVersion(std::move(grown));
    }
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::Android: _os = "Android"; break;
        case Engine::RuntimePlatform::IPhonePlayer: _os = "iOS"; break;
        // Other platforms keep the member's initial value, "Editor".
        default: break;
    }
}

// The insertion order is the order in which the properties appear in the record, and a test checks
// it. Unknown country and device id are written as JSON null, so the keys are present in every
// record.
JsonNode EventDataService::GetUserProperty(bool commonMoreAppsPanel) const {
    using Utils::Extensions::DateTimeExtension;
    const std::vector<std::string>& versions = _data.AppAllVersion();
    const std::optional<std::string>& country = Utils::DeviceData::DeviceProperties::deviceCountry();
    JsonNode properties = JsonNode::object();
    properties["token"] = commonMoreAppsPanel ? _commonMoreAppsToken : _token;
    properties["app_language"] = Engine::Text::Localization::currentLanguageName();
    properties["mp_country_code"] = country ? JsonNode(*country) : JsonNode(nullptr);
    properties["device_model"] = Engine::SystemInfo::deviceModel();
    properties["device_type"] = DeviceTypeName(Engine::SystemInfo::deviceType());
    properties["os_version"] = Engine::SystemInfo::operatingSystem();
    properties["first_launch_date"] =
        Engine::Text::IsoDate::Format(DateTimeExtension::ToDateTime(_data.LaunchFirstTime()));
    properties["current_app_version"] = Engine::Application::version();
    // This is the first entry of the list, not the result of comparing version numbers.
    properties["min_app_version"] = versions.empty() ? std::string() : versions.front();
    properties["all_app_versions"] = Utils::Extensions::ListExtensions::GetSingleStringFromList(versions, ", ");
    properties["distinct_id"] = _deviceId.empty() ? JsonNode(nullptr) : JsonNode(_deviceId);
    properties["session"] = _data.Session();
    properties["application"] = Engine::Application::identifier();
    // Sent as the text "True" or "False", not as a JSON boolean.
    properties["sandbox"] = _isSandbox ? "True" : "False";
    properties["$os"] = _os;
    return properties;
}

void EventDataService::Dispose() {
    // The handler goes first, so nothing that happens during or after the base's disposal can
    // store through this object.
    _data.SetModifiedHandler(nullptr);
    DisposableWithCts::Dispose();
}

void EventDataService::SetUserProperty(JsonNode value) {
    // The member is assigned before the save, and the save reads from it, so a failed write still
    // leaves the new value in use.
    _userProperty = std::move(value);
    _userPrefs.Save(kUserPropertyKey, _userProperty);
}

void EventDataService::SetTempEventData(JsonNode value) {
    _tempEventData = std::move(value);
    _userPrefs.Save(kTempEventDataKey, _tempEventData);
}

void EventDataService::SetSavedEventsBeforeInit(std::vector<PendingEvent> value) {
    _savedEventsBeforeInit = std::move(value);
    _userPrefs.Save(SavedEventQueueKey, _savedEventsBeforeInit);
}

void EventDataService::SetAllowedEventsList(std::vector<std::string> value) {
    _allowedEvents = std::move(value);
    _userPrefs.Save(kAllowedEventsKey, _allowedEvents);
}

std::int64_t EventDataService::SystemUtcNow() {
    return Utils::Extensions::DateTimeExtension::UnixTime(std::chrono::system_clock::now());
}

void EventDataService::StoreData() { _userPrefs.Save(kDataKey, _data); }

}  // namespace Analytics
