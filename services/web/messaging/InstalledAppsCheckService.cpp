#include "services/web/messaging/InstalledAppsCheckService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "services/web/AppIdCheck.h"
#include "services/web/IWebViewService.h"
#include "services/web/messaging/IMessagesToWeb.h"

namespace External::WV::CheckInstalledApps {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

InstalledAppsCheckService::InstalledAppsCheckService(Messaging::IMessagesToWeb& messagesToWeb,
                                                     WebView::IWebViewService& webViewService,
                                                     const AppIdCheck& appIdCheck)
    : _messagesToWeb(messagesToWeb), _webViewService(webViewService), _appIdCheck(appIdCheck) {}

template <class T>
void InstalledAppsCheckService::LoadField(const char* key, T& field) {
    if (!_prefsStorage.IsExists(key)) return;
    try {
        field = _prefsStorage.Load<T>(key);
    } catch (const std::exception& error) {
        // A damaged entry reads as never stored.
        Engine::Log::Warning(std::string("[InstalledAppsCheckService] The stored installed_app_check.") + key +
                             " does not read (" + error.what() + ")");
    }
}

void InstalledAppsCheckService::Start() {
    LoadField(InstalledAppKey, _alreadyInstalled);
    LoadField(InstalledCountKey, _installedCount);
    LoadField(InstalledSinceLTFCountKey, _installedSinceLTFCount);
    LoadField(AppsInstalledBeforeLFTKey, _appsInstalledBeforeLFT);
    LoadField(AppsInstalledAfterLFTKey, _appsInstalledAfterLFT);
    LoadField(FirstCheckDoneKey, _isFirstCheckDone);
    StartUpAllAppCheck();
}

void InstalledAppsCheckService::StartUpAllAppCheck() {
    if (_isFirstCheckDone) return;
    std::vector<std::string> packageIds;
    for (const AppIdRow& row : _appIdCheck.Rows()) packageIds.push_back(row.packageId);
    try {
        const WebView::IWebViewService::InstalledAppsCheck& check = _webViewService.checkInstalledAppsOnStartup();
        if (!check) throw std::logic_error("no handler");
        check(packageIds);
    } catch (...) {
        Engine::Log::Error("No subscription for *installed apps on start* in plaxi proxy");
    }
    // Taken at most once per installation, even when it failed.
    _isFirstCheckDone = true;
    _prefsStorage.Save(FirstCheckDoneKey, _isFirstCheckDone);
}

void InstalledAppsCheckService::AppInstalledBeforeLFT(const InstalledApps& installedApps) {
    for (const auto& [id, installed] : installedApps) {
        if (installed) _appsInstalledBeforeLFT.push_back(id);
    }
    _prefsStorage.Save(AppsInstalledBeforeLFTKey, _appsInstalledBeforeLFT);
}

void InstalledAppsCheckService::AppIsInstalled(const InstalledApps& installedApps) {
    CheckDeletedAppsAfterLTF(installedApps);
    for (const auto& [id, installed] : installedApps) {
        if (!installed) continue;
        const bool newSinceFirstLaunch = IsInstalledBeforeLFT(id);
        const bool neverSeen = CommonInstalled(id);
        if (newSinceFirstLaunch || neverSeen) SendEvent(id);
        Engine::Log::Info(id + " is installed");
    }
    _messagesToWeb.InstalledApps(installedApps);
}

void InstalledAppsCheckService::CheckDeletedAppsAfterLTF(const InstalledApps& installedApps) {
    for (const auto& [id, installed] : installedApps) {
        if (installed) continue;
        const auto found = std::find(_appsInstalledBeforeLFT.begin(), _appsInstalledBeforeLFT.end(), id);
        if (found != _appsInstalledBeforeLFT.end()) _appsInstalledBeforeLFT.erase(found);
    }
    _prefsStorage.Save(AppsInstalledBeforeLFTKey, _appsInstalledBeforeLFT);
}

bool InstalledAppsCheckService::IsInstalledBeforeLFT(const std::string& id) {
    if (Contains(_appsInstalledBeforeLFT, id)) {
        Engine::Log::Info("instacheck " + id + " was istalled before LFT");
        return false;
    }
    if (Contains(_appsInstalledAfterLFT, id)) {
        Engine::Log::Info("instacheck " + id + " was istalled after LFT");
        return false;
    }
    ++_installedSinceLTFCount;
    _prefsStorage.Save(InstalledSinceLTFCountKey, _installedSinceLTFCount);
    _appsInstalledAfterLFT.push_back(id);
    _prefsStorage.Save(AppsInstalledAfterLFTKey, _appsInstalledAfterLFT);
    Engine::Log::Info("instacheck " + id + " was not istalled before LFT or was deleted");
    return true;
}

bool InstalledAppsCheckService::CommonInstalled(const std::string& id) {
    if (Contains(_alreadyInstalled, id)) {
        Engine::Log::Info("instacheck " + id + " was common istalled");
        return false;
    }
    ++_installedCount;
    Engine::Log::Info("instacheck " + id + " was not common istalled");
    _prefsStorage.Save(InstalledCountKey, _installedCount);
    _alreadyInstalled.push_back(id);
    _prefsStorage.Save(InstalledAppKey, _alreadyInstalled);
    return true;
}

void InstalledAppsCheckService::SendEvent(const std::string& id) {
    const WebView::IWebViewService::AnalyticsEvent& send = _webViewService.SendAnalyticsEvent();
    if (!send) return;
    Engine::Text::JsonNode properties = Engine::Text::JsonNode::object();
    properties["app"] = id;
    properties["count"] = _installedCount;
    properties["apps_downloaded_since_lft"] = _installedSinceLTFCount;
    send("url_detected_download", properties);
}

}  // namespace External::WV::CheckInstalledApps
