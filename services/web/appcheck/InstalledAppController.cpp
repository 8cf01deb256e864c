#include "services/web/appcheck/InstalledAppController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "services/analytics/IEventService.h"
#include "services/web/plaxi/PlaxiService.h"
#include "utils/android/InstalledAppChecker.h"

namespace Runtime::AppCheck {

InstalledAppController::InstalledAppController(Analytics::IEventService& eventService) : _eventService(eventService) {}

InstalledAppController::~InstalledAppController() { StopListening(); }

void InstalledAppController::Start() {
    LoadStored(InstalledAppKey, _alreadyInstalled);
    LoadStored(InstalledCountKey, _installedCount);
    Plaxi::PlaxiService* service = Plaxi::PlaxiService::Instance();
    if (service == nullptr) {
        Engine::Log::Warning("[InstalledAppController] No placement service: no app list will come");
        return;
    }
    service->CheckInstalledAppsEvent().Add(this, &InstalledAppController::CheckAllApps);
    _listenedTo = service;
}

template <class T>
void InstalledAppController::LoadStored(const char* key, T& into) {
    if (!_storage.IsExists(key)) return;
    try {
        into = _storage.Load<T>(key);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[InstalledAppController] The stored ") + key + " cannot be read: " + error.what());
    }
}

void InstalledAppController::Dispose() {
    StopListening();
    Disposable::Dispose();
}

void InstalledAppController::StopListening() {
    if (_listenedTo != nullptr && _listenedTo == Plaxi::PlaxiService::Instance()) {
        _listenedTo->CheckInstalledAppsEvent().Remove(this, &InstalledAppController::CheckAllApps);
    }
    _listenedTo = nullptr;
}

bool InstalledAppController::InstalledAppCheck(const std::string& urlScheme) {
    return CoreUtils::AppChecker::InstalledAppChecker::CheckInstallApp(urlScheme);
}

void InstalledAppController::CheckAllApps(const std::vector<std::string>& appsToCheck) {
    Engine::Log::Info("start installed app check");
    for (const std::string& app : appsToCheck) {
        const bool known = std::find(_alreadyInstalled.begin(), _alreadyInstalled.end(), app) != _alreadyInstalled.end();
        if (known || !InstalledAppCheck(app)) continue;
        ++_installedCount;
        _storage.Save(InstalledCountKey, _installedCount);
        std::vector<std::string> installed = _alreadyInstalled;
        installed.push_back(app);
        _alreadyInstalled = std::move(installed);
        _storage.Save(InstalledAppKey, _alreadyInstalled);
        Engine::Text::JsonNode properties = Engine::Text::JsonNode::object();
        properties["app"] = app;
        properties["count"] = _installedCount;
        _eventService.SendEvent("url_detected_download", std::move(properties));
        Engine::Log::Info("detected " + app + " installed");
    }
}

}  // namespace Runtime::AppCheck
