#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/EntryPoints.h"
#include "services/web/WebViewServiceProperties.h"
#include "services/web/MessageSharing.h"
#include "services/web/PageStorage.h"

namespace Engine::Web {
class SafeBrowsing;
class WebView;
}  // namespace Engine::Web
namespace External::WV::Data {
class WebViewConfig;
}
namespace External::WV::Messaging {
class IMessagesFromWeb;
class IMessagesToWeb;
class IWebMessaging;
}  // namespace External::WV::Messaging
namespace External::WV::ScreenRotation {
class ScreenRotationController;
}

namespace External::WV::WebView {

class IWebViewHelper;

// Owns the placement page for the whole run: one hidden, transparent, full-screen view loaded with
// the configured page (again every 6 s of game time until the page first asks for its data),
// shown when the page opens its browser and hidden when it closes. Keeps the page's own key-value
// storage on the device, relays its analytics events, shares its texts and turns the screen on
// its request. When the page asks, it opens an address in the in-app browser view (the sub view)
// and polls the auth check for the page's request until it answers 200, or until 5 minutes after
// the user closed the sub view; then it dismisses the sub view. An entry point: Initialize()
// once. Every wait ends with the world. Main thread only.
class WebViewService final : public WebViewServiceProperties, public Engine::DI::IInitializable {
public:
    // Seconds between two loads of a page that has not asked for its data.
    static constexpr float ReloadPeriod = 6.f;
    // Milliseconds for which the auth check is polled after the user closed the sub view.
    static constexpr int LargeTimeOutForNotePasRequesting = 300000;
    // Seconds between the end of one auth check and the next.
    static constexpr float PollInterval = 0.5f;

    // All must outlive the service; the three messaging interfaces are one page message service.
    WebViewService(IWebViewHelper& webViewHelper, Messaging::IMessagesFromWeb& messagesFromWeb,
                   Messaging::IWebMessaging& webMessaging, Messaging::IMessagesToWeb& messagesToWeb,
                   const Data::WebViewConfig& webViewConfig);
    ~WebViewService() override;

    void Initialize() override;

    // IWebViewService
    void HideWebView() override;
    Engine::Async::Task<> HideWebViewAsync() override;
    void UpdateWebviewFrame() override;
    // The ads hooks: no ads controller is attached, so they change nothing.
    void HideBanner(bool) override {}
    void Sandbox(bool isSandbox) override { _isSandbox = isSandbox; }
    bool ConsentPassed() const override { return false; }
    void SetInGameplay(bool) override {}

    // The flag stored by Sandbox, unset before the first call.
    std::optional<bool> IsSandbox() const { return _isSandbox; }
    // The sub view made last; null before the first.
    Engine::Web::SafeBrowsing* safeSubView() const { return _safeSubView.get(); }

private:
    template <class Visit>
    void VisitPageHandlers(Visit visit);
    void LoadPlaxi();
    Engine::Async::Task<> RecursivePlaxiLoader(float delay);

    void ShowWebView();
    void ClearBlockers() { _placementBlockers.clear(); }
    void StorageSet(const std::string& key, const std::optional<std::string>& value);
    void StorageGet(const std::string& key);
    void WebViewMessageToMixpanelEvent(const std::string& message);
    void ShareViaNative(const std::vector<int>& charCodes) { _messageSharing.Share(charCodes); }
    void OnScreenRotateByPlaxi() { UpdateWebviewFrame(); }

    void CreateSubWebView(const std::string& address);
    Engine::Async::Task<> OnSafeBrowserCloseAsync();
    void DestroyViewSafe();
    Engine::Async::Task<> PeriodicallyAskServerAsync(std::string url);
    Engine::Async::Task<> SendNotepadAuthCheckRequestAsync(std::string url);
    Engine::Async::Task<> LargeTimeOutRequestClosing();

    IWebViewHelper& _webViewHelper;
    Messaging::IMessagesFromWeb& _messagesFromWeb;
    Messaging::IWebMessaging& _webMessaging;
    Messaging::IMessagesToWeb& _messagesToWeb;
    const Data::WebViewConfig& _webViewConfig;

    std::optional<bool> _isSandbox;

    Engine::Ref<Engine::Web::WebView> _plaxiWebView;
    // The page's own storage, in the store "webview".
    Data::PageStorage _pageStorage{"webview"};
    Plugins::Sharing::MessageSharing _messageSharing;
    std::unique_ptr<ScreenRotation::ScreenRotationController> _screenRotationController;

    std::unique_ptr<Engine::Web::SafeBrowsing> _safeSubView;
    // Sub views replaced by a later one: kept, as the user may still close them.
    std::vector<std::unique_ptr<Engine::Web::SafeBrowsing>> _replacedSubViews;
    // True while the auth check shall be polled; shared by every polling loop.
    bool _useSafeBrowsing = false;
};

}  // namespace External::WV::WebView
