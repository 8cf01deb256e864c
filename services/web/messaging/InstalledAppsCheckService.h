#pragma once

#include <string>
#include <vector>

#include "engine/di/EntryPoints.h"
#include "services/web/WVPrefsStorage.h"
#include "services/web/messaging/IInstalledAppsCheck.h"

namespace External::WV::Messaging {
class IMessagesToWeb;
}
namespace External::WV::WebView {
class IWebViewService;
}

namespace External::WV::CheckInstalledApps {

class AppIdCheck;

// Keeps, in the store "installed_app_check", which of the maker's other apps were installed
// before the first launch, which appeared later and which were ever seen installed; records
// "url_detected_download" for each app new to that history. Every change is stored at once.
// Main thread only.
class InstalledAppsCheckService final : public IInstalledAppsCheck, public Engine::DI::IStartable {
public:
    static constexpr const char* InstalledAppKey = "installed_app_key";
    static constexpr const char* InstalledCountKey = "installed_count_key";
    static constexpr const char* InstalledSinceLTFCountKey = "installed_since_ltf_count_key";
    static constexpr const char* AppsInstalledBeforeLFTKey = "apps_installed_before_ltf_key";
    static constexpr const char* AppsInstalledAfterLFTKey = "apps_installed_after_ltf_key";
    static constexpr const char* FirstCheckDoneKey = "first_check_done_key";

    // All must outlive the service.
    InstalledAppsCheckService(Messaging::IMessagesToWeb& messagesToWeb, WebView::IWebViewService& webViewService,
                              const AppIdCheck& appIdCheck);

    // Once, after every service was built: loads the history and takes the first launch's
    // snapshot when none was taken yet (also when taking it fails).
    void Start() override;

    void AppIsInstalled(const InstalledApps& installedApps) override;
    void AppInstalledBeforeLFT(const InstalledApps& installedApps) override;

    const std::vector<std::string>& AppsInstalledBeforeLFT() const { return _appsInstalledBeforeLFT; }
    const std::vector<std::string>& AppsInstalledAfterLFT() const { return _appsInstalledAfterLFT; }

private:
    template <class T>
    void LoadField(const char* key, T& field);
    void StartUpAllAppCheck();
    void CheckDeletedAppsAfterLTF(const InstalledApps& installedApps);
    // True when `id` is new since the first launch.
    bool IsInstalledBeforeLFT(const std::string& id);
    // True when `id` was never seen installed.
    bool CommonInstalled(const std::string& id);
    void SendEvent(const std::string& id);

    Messaging::IMessagesToWeb& _messagesToWeb;
    WebView::IWebViewService& _webViewService;
    const AppIdCheck& _appIdCheck;
    Data::WVPrefsStorage _prefsStorage{"installed_app_check"};

    std::vector<std::string> _alreadyInstalled;
    int _installedCount = 0;
    int _installedSinceLTFCount = 0;
    std::vector<std::string> _appsInstalledBeforeLFT;
    std::vector<std::string> _appsInstalledAfterLFT;
    bool _isFirstCheckDone = false;
};

}  // namespace External::WV::CheckInstalledApps
