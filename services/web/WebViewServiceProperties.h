#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/web/IWebViewService.h"

namespace External::WV::WebView {

// What every web-view service keeps as it is given: the callbacks, the placement state, the A/B
// tests and version, the rotation event and the time the page load began; and the ads hooks that
// do nothing without an ads controller.
class WebViewServiceProperties : public IWebViewService {
public:
    const AnalyticsEvent& SendAnalyticsEvent() const override { return _sendAnalyticsEvent; }
    void SetSendAnalyticsEvent(AnalyticsEvent handler) override { _sendAnalyticsEvent = std::move(handler); }
    const std::function<void()>& PlaxiStartLoading() const override { return _plaxiStartLoading; }
    void SetPlaxiStartLoading(std::function<void()> handler) override { _plaxiStartLoading = std::move(handler); }
    int GetTimeFromPSLInSeconds() const override {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() -
                                                                                 _plaxiStartLoadTime)
                                    .count());
    }
    const std::string& PlacementName() const override { return _placementName; }
    void SetPlacementName(std::string name) override { _placementName = std::move(name); }
    std::vector<std::string>& PlacementBlockers() override { return _placementBlockers; }
    void SetPlacementBlockers(std::vector<std::string> blockers) override { _placementBlockers = std::move(blockers); }
    Engine::Delegate<>& OnScreenRotation() override { return _onScreenRotation; }
    void BlockBanner(bool) override {}
    const InstalledAppsCheck& checkInstalledAppsOnStartup() const override { return _checkInstalledAppsOnStartup; }
    void SetCheckInstalledAppsOnStartup(InstalledAppsCheck handler) override {
        _checkInstalledAppsOnStartup = std::move(handler);
    }
    void SetNonBannerArea(bool) override {}
    void ShowConsent() override {}
    bool ConsentRequired() override { return false; }
    void ShowConsentForm() override {}
    const std::map<int, std::string>& ActiveAbTest() const override { return _activeAbTest; }
    void SetActiveAbTest(std::map<int, std::string> tests) override { _activeAbTest = std::move(tests); }
    const std::string& MinAppVersion() const override { return _minAppVersion; }
    void SetMinAppVersion(std::string version) override { _minAppVersion = std::move(version); }

protected:
    // The page load begins: calls PlaxiStartLoading when set, then notes the time.
    void MarkStartLoading() {
        if (_plaxiStartLoading) _plaxiStartLoading();
        _plaxiStartLoadTime = std::chrono::system_clock::now();
    }

    AnalyticsEvent _sendAnalyticsEvent;
    std::vector<std::string> _placementBlockers;
    Engine::Delegate<> _onScreenRotation;

private:
    std::function<void()> _plaxiStartLoading;
    InstalledAppsCheck _checkInstalledAppsOnStartup;
    std::string _placementName;
    std::map<int, std::string> _activeAbTest;
    std::string _minAppVersion;
    std::chrono::system_clock::time_point _plaxiStartLoadTime;
};

}  // namespace External::WV::WebView
