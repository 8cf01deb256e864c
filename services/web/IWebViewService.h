#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/delegates/Delegate.h"
#include "engine/json/JsonContext.h"

namespace External::WV::WebView {

// The placement page's web view as the other services see it: shown and hidden for placement
// requests, its analytics handed on, and the ads hooks (inert without an ads controller).
// Main thread only.
class IWebViewService {
public:
    // An analytics event: its name and its properties (a JSON object, members in order).
    using AnalyticsEvent = std::function<void(const std::string& eventName, const Engine::Text::JsonNode& properties)>;
    // The package ids of the apps to test at the first launch.
    using InstalledAppsCheck = std::function<void(const std::vector<std::string>& appIds)>;

    virtual ~IWebViewService() = default;

    virtual const AnalyticsEvent& SendAnalyticsEvent() const = 0;
    virtual void SetSendAnalyticsEvent(AnalyticsEvent handler) = 0;
    // Starts the page's "close" and the view's hiding; awaits neither.
    virtual void HideWebView() = 0;
    // Hides the view, then sends "close".
    virtual Engine::Async::Task<> HideWebViewAsync() = 0;
    virtual const std::function<void()>& PlaxiStartLoading() const = 0;
    virtual void SetPlaxiStartLoading(std::function<void()> handler) = 0;
    // Whole seconds, truncated, since the page load began (UTC).
    virtual int GetTimeFromPSLInSeconds() const = 0;
    virtual const std::string& PlacementName() const = 0;
    virtual void SetPlacementName(std::string name) = 0;
    // Placement names with a request under way: requesters append, the service empties it.
    virtual std::vector<std::string>& PlacementBlockers() = 0;
    virtual void SetPlacementBlockers(std::vector<std::string> blockers) = 0;
    // Fits the view to the screen after a rotation.
    virtual void UpdateWebviewFrame() = 0;
    virtual Engine::Delegate<>& OnScreenRotation() = 0;
    virtual void HideBanner(bool hide) = 0;
    virtual void BlockBanner(bool block) = 0;
    virtual const InstalledAppsCheck& checkInstalledAppsOnStartup() const = 0;
    virtual void SetCheckInstalledAppsOnStartup(InstalledAppsCheck handler) = 0;
    virtual void Sandbox(bool isSandbox) = 0;
    virtual void SetNonBannerArea(bool inArea) = 0;
    virtual void ShowConsent() = 0;
    virtual bool ConsentRequired() = 0;
    virtual bool ConsentPassed() const = 0;
    virtual void ShowConsentForm() = 0;
    virtual void SetInGameplay(bool inGameplay) = 0;
    virtual const std::map<int, std::string>& ActiveAbTest() const = 0;
    virtual void SetActiveAbTest(std::map<int, std::string> tests) = 0;
    virtual const std::string& MinAppVersion() const = 0;
    virtual void SetMinAppVersion(std::string version) = 0;
};

}  // namespace External::WV::WebView
