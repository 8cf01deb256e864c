#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/web/IWebViewService.h"
#include "services/web/PageStorage.h"

namespace External::WV::Mock {

class MockWebViewHelper;
class MockWebViewMessagingService;

// The web-view service of a desktop without an embedded web view: the desktop window stands for
// the page, shown when a placement request is simulated as opened and hidden when its Close
// button is pressed; every show and hide empties the placement blockers. No page loads, no
// sharing, no sub view, no rotation. An entry point: Initialize() once. Main thread only.
class MockWebViewService final : public WebView::IWebViewService {
public:
    // Both must outlive the service.
    MockWebViewService(MockWebViewHelper& webViewHelper, MockWebViewMessagingService& messagingService);
    ~MockWebViewService() override;

    void Initialize();

    const AnalyticsEvent& SendAnalyticsEvent() const override { return _sendAnalyticsEvent; }
    void SetSendAnalyticsEvent(AnalyticsEvent handler) override { _sendAnalyticsEvent = std::move(handler); }
    void HideWebView() override;
    Engine::Async::Task<> HideWebViewAsync() override;
    const std::function<void()>& PlaxiStartLoading() const override { return _plaxiStartLoading; }
    void SetPlaxiStartLoading(std::function<void()> handler) override { _plaxiStartLoading = std::move(handler); }
    int GetTimeFromPSLInSeconds() const override;
    const std::string& PlacementName() const override { return _placementName; }
    void SetPlacementName(std::string name) override { _placementName = std::move(name); }
    std::vector<std::string>& PlacementBlockers() override { return _placementBlockers; }
    void SetPlacementBlockers(std::vector<std::string> blockers) override { _placementBlockers = std::move(blockers); }
    void UpdateWebviewFrame() override {}
    // Subscribers are kept; nothing raises it on the desktop.
    Engine::Delegate<>& OnScreenRotation() override { return _onScreenRotation; }
    void HideBanner(bool hide) override;
    void BlockBanner(bool) override {}
    const InstalledAppsCheck& checkInstalledAppsOnStartup() const override { return _checkInstalledAppsOnStartup; }
    void SetCheckInstalledAppsOnStartup(InstalledAppsCheck handler) override {
        _checkInstalledAppsOnStartup = std::move(handler);
    }
    void Sandbox(bool) override {}
    void SetNonBannerArea(bool) override {}
    void ShowConsent() override {}
    bool ConsentRequired() override { return false; }
    bool ConsentPassed() const override { return true; }
    void ShowConsentForm() override {}
    void SetInGameplay(bool inGameplay) override { _inGameplay = inGameplay; }
    const std::map<int, std::string>& ActiveAbTest() const override { return _activeAbTest; }
    void SetActiveAbTest(std::map<int, std::string> tests) override { _activeAbTest = std::move(tests); }
    const std::string& MinAppVersion() const override { return _minAppVersion; }
    void SetMinAppVersion(std::string version) override { _minAppVersion = std::move(version); }

private:
    void ShowWebView();
    void StorageSet(const std::string& key, const std::optional<std::string>& value);
    void StorageGet(const std::string& key);
    void WebViewMessageToMixpanelEvent(const std::string& message);

    MockWebViewHelper& _webViewHelper;
    MockWebViewMessagingService& _messagingService;

    AnalyticsEvent _sendAnalyticsEvent;
    std::function<void()> _plaxiStartLoading;
    InstalledAppsCheck _checkInstalledAppsOnStartup;
    std::string _placementName;
    std::vector<std::string> _placementBlockers;
    Engine::Delegate<> _onScreenRotation;
    std::map<int, std::string> _activeAbTest;
    std::string _minAppVersion;
    bool _inGameplay = false;
    // The page's own storage, in the store "webview-windows" (apart from the web-view service's).
    Data::PageStorage _pageStorage{"webview-windows"};
    std::chrono::system_clock::time_point _plaxiStartLoadTime;
};

}  // namespace External::WV::Mock
