#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/web/ScriptResult.h"
#include "services/web/WebViewMessage.h"
#include "services/web/messaging/MessagesFromWebEvents.h"
#include "services/web/messaging/IMessagesToWeb.h"
#include "services/web/messaging/IWebMessaging.h"

namespace External::WV::Data {
class WebViewConfig;
}
namespace External::WV::WebView {
class IWebViewHelper;
}

namespace External::WV::Messaging {

// The placement page's protocol: each message of the accepted view's top-level document, when
// that document has the placement page's origin, becomes one event (or one action); answers echo
// the last request of their kind. Nothing a page sends is run as script, and no message address
// reaches the log. Main thread only.
class WebMessagingService final : public IWebMessaging, public MessagesFromWebEvents, public IMessagesToWeb {
public:
    // The instance of the game's own messages.
    static constexpr const char* Plaxi = "plaxi";

    // Both must outlive the service. Messages are taken only from the origin of `config`'s
    // PlaxiAddress (none when that address has no origin of a host).
    WebMessagingService(const Data::WebViewConfig& config, WebView::IWebViewHelper& webViewHelper);

    // IWebMessaging
    void WebViewOnMessageReceived(Engine::Web::WebView& view, const Engine::Web::PageMessage& message) override;
    Engine::Web::WebView* WebView() const override { return _webView.Get(); }
    void SetWebView(Engine::Web::WebView* view) override { _webView = view; }
    Engine::Delegate<const std::string&>& CreateSubWebView() override { return _createSubWebView; }
    std::string LastOpenSubViewReqId() const override;
    bool PlaxiFirstDataRequestDone() const override { return _plaxiFirstDataRequestDone; }

    // IMessagesToWeb
    void SendData(Engine::Text::JsonNode data) override;
    Engine::Async::Task<> CloseAsync() override;
    void SendLimitedTimer(std::chrono::duration<double> elapsedTime) override;
    void AppFocus() override;
    void SvCLose() override;
    void RotationComplete() override;
    Engine::Async::Task<bool> OpenPageByPlacementAsync(std::string placement, Engine::Async::CancellationToken token,
                                                       std::optional<std::string> contentId = std::nullopt,
                                                       std::function<void()> openCallback = {}) override;
    void InstalledApps(const InstalledAppList& installedApps) override;
    void ProvidePromoGames(const std::vector<Data::PromoGamesData>& promoGames) override;
    void StorageReturn(std::optional<std::string> value) override;
    Engine::Async::Task<> Open() override;
    Engine::Async::Task<> DeepLinkData(std::string data) override;
    Engine::Async::Task<> SendAdsAnalytics(Engine::Text::JsonNode data) override;

private:
    using Slot = std::optional<WebViewMessage>;

    bool IsFromPlacementPage(const Engine::Web::PageMessage& message) const;
    void Dispatch(const WebViewMessage& message);
    // Raises `event` with the first payload value read by `read`, or logs the drop.
    template <class Value, class... Args>
    void RaiseWithFirst(const WebViewMessage& message, std::optional<Value> value, Engine::Delegate<Args...>& event);
    void RaiseWithKeyValue(const WebViewMessage& message, Engine::Delegate<Text, OptionalText>& event);

    // An answer to the request in `slot` (empty texts when there is none).
    static WebViewMessage Answer(const char* eventName, const Slot& slot, Engine::Text::JsonNode payload = nullptr);
    Engine::Async::Task<Engine::Web::ScriptResult> Send(const WebViewMessage& message);
    void SendAndForget(const WebViewMessage& message);

    WebView::IWebViewHelper& _webViewHelper;
    std::string _allowedOrigin;
    Engine::Ref<Engine::Web::WebView> _webView;
    std::string _placementGuid;
    bool _plaxiFirstDataRequestDone = false;

    Slot _getDataMessage;
    Slot _closeMessage;
    Slot _storageGetMessage;
    Slot _checkInstalledAppsMessage;
    Slot _screenRotateMessage;
    Slot _getTimerMessage;
    Slot _providePromoGamesMessage;
    Slot _openSubView;

    Engine::Delegate<const std::string&> _createSubWebView;
};

}  // namespace External::WV::Messaging
