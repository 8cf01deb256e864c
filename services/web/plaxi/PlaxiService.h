#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/delegates/Delegate.h"
#include "engine/di/EntryPoints.h"
#include "engine/json/JsonContext.h"
#include "utils/threading/DisposableWithCts.h"

namespace Analytics {
class AnalyticsConfig;
class EventDataService;
class IEventService;
}  // namespace Analytics
namespace External::WV::CheckInstalledApps {
class IInstalledAppsCheck;
}
namespace External::WV::Data {
class WebViewConfig;
}
namespace External::WV::Messaging {
class IMessagesFromWeb;
class IMessagesToWeb;
}  // namespace External::WV::Messaging
namespace External::WV::WebView {
class IWebViewService;
}
namespace Runtime::User {
class IUserAccountService;
}

namespace Runtime::Plaxi {

class PlaxiAbTests;
struct WebViewData;

// The game's side of the placement page: answers its requests for data with a snapshot of the
// install, opens links and store pages for it, hands its sign-in token to the account, plays the
// sounds it asks for, runs its installed-app checks, relays its analytics events, requests the
// app-focus placement whenever the application regains focus and passes banner and consent calls
// to the web-view service. One for the whole run; Initialize() once. Disposing it removes every
// subscription it made and clears Instance(). Main thread.
class PlaxiService final : public Engine::DI::IInitializable, public Utils::Threading::DisposableWithCts {
public:
    // The events that get "time_from_psl", the whole seconds since the page began loading.
    static constexpr const char* eventsWithPSL[] = {"plaxi_init",   "plaxi_instance_loading", "plaxi_instance_ready",
                                                    "plaxi_ready",  "plaxi_loader",           "plaxi_loader_failed",
                                                    "plaxi_show"};
    // The App Store's address of an app page: this, "/app/" and the app's id as one path segment.
    static constexpr const char* kAppStore = "itms-apps://apps.apple.com";

    // All must outlive the service. Without a page-message sender (`messagesToWeb` null)
    // snapshots are dropped, the app-focus notice is skipped and placement requests answer false.
    PlaxiService(External::WV::WebView::IWebViewService& webViewService,
                 External::WV::Messaging::IMessagesToWeb* messagesToWeb,
                 External::WV::Messaging::IMessagesFromWeb& messagesFromWeb,
                 const External::WV::Data::WebViewConfig& webViewConfig, const Analytics::AnalyticsConfig& analyticsConfig,
                 User::IUserAccountService& accountService, PlaxiAbTests& iabTestController,
                 Analytics::IEventService& eventService, External::WV::CheckInstalledApps::IInstalledAppsCheck& installedAppsCheck,
                 Analytics::EventDataService& eventDataService);
    ~PlaxiService() override;
    PlaxiService(const PlaxiService&) = delete;
    PlaxiService& operator=(const PlaxiService&) = delete;

    // The service that Initialize made current; null before and once it is disposed or gone.
    static PlaxiService* Instance();

    void Initialize() override;
    void Dispose() override;

    // Builds the snapshot from its sources now and sends it as the page's "data".
    void SendCurrentDataToPlaxi();
    // The snapshot as it would be sent now.
    WebViewData CurrentData();

    // Asks the page to open `placement`: false at once without a page-message sender or while the
    // name is blocked; otherwise blocks it, records "plaxi_show" and yields the page request's
    // result (true when the page closed it; false when it cancelled or `cancellation` fired).
    // `openCallback` runs when the page opens its browser for it.
    Engine::Async::Task<bool> ShowOnPlacementAsync(std::string placement, Engine::Async::CancellationToken cancellation,
                                                   std::optional<std::string> contentId = std::nullopt,
                                                   std::function<void()> openCallback = {});

    void HideBanner(bool hide);
    void BlockBanner(bool block);
    void SetNonBannerArea(bool inArea);
    void ShowStartConsentDialog();
    void ShowConsentForm();
    bool ConsentPassed() const;
    bool ConsentRequired();
    Analytics::IEventService& EventService() const { return _eventService; }
    PlaxiAbTests& AbTests() const { return _iabTestController; }

    // The application regained focus, before the page is told.
    Engine::Delegate<>& OnFocus() { return _onFocus; }
    // The page asked for a sound, by name.
    Engine::Delegate<const std::string&>& PlaySound() { return _playSound; }
    // True when the page opened its browser, false when it closed.
    Engine::Delegate<bool>& BrowserOpened() { return _browserOpened; }
    // Never raised here; for installed-app controllers.
    Engine::Delegate<const std::vector<std::string>&>& CheckInstalledAppsEvent() { return _checkInstalledAppsEvent; }

private:
    template <class Visit>
    void VisitPageHandlers(Visit visit);
    void Unsubscribe();

    void SendAnalyticsEvent(const std::string& eventName, Engine::Text::JsonNode eventData);
    void PlaxiStartLoadingEvent();
    void HandleAppFocus(bool hasFocus);
    void OnActiveAbTest();
    void OpenPage(const std::string& url);
    void OpenStore(const std::string& id);
    void ApplyAJWT(const std::string& token);
    void PlaxiIdReady() { _plaxiIsReady = true; }
    void RefreshAccount();
    void PlaySoundRequest(const std::string& name) { _playSound.Invoke(name); }
    void CheckInstalledApps(const std::vector<std::string>& identifiers);
    void CheckInstalledAppsBeforeLFT(const std::vector<std::string>& identifiers);
    void RaiseBrowserOpened() { _browserOpened.Invoke(true); }
    void RaiseBrowserClosed() { _browserOpened.Invoke(false); }

    External::WV::WebView::IWebViewService& _webViewService;
    External::WV::Messaging::IMessagesToWeb* _messagesToWeb;
    External::WV::Messaging::IMessagesFromWeb& _messagesFromWeb;
    const External::WV::Data::WebViewConfig& _webViewConfig;
    const Analytics::AnalyticsConfig& _analyticsConfig;
    User::IUserAccountService& _accountService;
    PlaxiAbTests& _iabTestController;
    Analytics::IEventService& _eventService;
    External::WV::CheckInstalledApps::IInstalledAppsCheck& _installedAppsCheck;
    Analytics::EventDataService& _eventDataService;

    bool _plaxiIsReady = false;
    std::string _variant;
    bool _subscribed = false;
    // Read by the handlers this service combined into the web-view service's callbacks: false
    // once the service is disposed, so that they call it no more.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::optional<std::size_t> _activeAbTestSubscription;

    Engine::Delegate<> _onFocus;
    Engine::Delegate<const std::string&> _playSound;
    Engine::Delegate<bool> _browserOpened;
    Engine::Delegate<const std::vector<std::string>&> _checkInstalledAppsEvent;
};

}  // namespace Runtime::Plaxi
