#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/web/ScriptResult.h"
#include "services/web/WebViewMessage.h"
#include "services/web/messaging/IMessagesFromWeb.h"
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
class WebMessagingService final : public IWebMessaging, public IMessagesFromWeb, public IMessagesToWeb {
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

    // IMessagesFromWeb
    Engine::Delegate<Text>& ApplyAJWT() override { return _applyAJWT; }
    Engine::Delegate<>& RefreshAccountData() override { return _refreshAccountData; }
    Engine::Delegate<>& Close() override { return _close; }
    Engine::Delegate<Text, OptionalText>& StorageSet() override { return _storageSet; }
    Engine::Delegate<Text>& StorageGet() override { return _storageGet; }
    Engine::Delegate<Text>& OpenLink() override { return _openLink; }
    Engine::Delegate<Text>& OpenStore() override { return _openStore; }
    Engine::Delegate<Text>& MixpanelEvent() override { return _mixpanelEvent; }
    Engine::Delegate<>& OpenBrowser() override { return _openBrowser; }
    Engine::Delegate<>& CancelBrowser() override { return _cancelBrowser; }
    Engine::Delegate<>& Ready() override { return _ready; }
    Engine::Delegate<>& GetData() override { return _getData; }
    Engine::Delegate<const std::vector<std::string>&>& UrlSchemesToCheck() override { return _urlSchemesToCheck; }
    Engine::Delegate<Text>& PlaySound() override { return _playSound; }
    Engine::Delegate<Text>& OpenMediatorAd() override { return _openMediatorAd; }
    Engine::Delegate<bool>& EnableAllAds() override { return _enableAllAds; }
    Engine::Delegate<Text>& OpenNetworkAd() override { return _openNetworkAd; }
    Engine::Delegate<const std::vector<int>&>& ShareText() override { return _shareText; }
    Engine::Delegate<>& CloseSubView() override { return _closeSubView; }
    Engine::Delegate<bool>& RotateScreen() override { return _rotateScreen; }
    Engine::Delegate<Text>& ChangeLanguage() override { return _changeLanguage; }
    Engine::Delegate<>& OpenMyGames() override { return _openMyGames; }
    Engine::Delegate<Text, OptionalText>& OpenStoreOverlay() override { return _openStoreOverlay; }
    Engine::Delegate<>& CloseStoreOverlay() override { return _closeStoreOverlay; }
    Engine::Delegate<>& PromoGamesRequested() override { return _promoGamesRequested; }
    Engine::Delegate<>& GetLimitedTimer() override { return _getLimitedTimer; }
    Engine::Delegate<int>& StartTimer() override { return _startTimer; }
    Engine::Delegate<bool>& HideBanner() override { return _hideBanner; }
    Engine::Delegate<bool>& blockBanner() override { return _blockBanner; }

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
    Engine::Delegate<Text> _applyAJWT;
    Engine::Delegate<> _refreshAccountData;
    Engine::Delegate<> _close;
    Engine::Delegate<Text, OptionalText> _storageSet;
    Engine::Delegate<Text> _storageGet;
    Engine::Delegate<Text> _openLink;
    Engine::Delegate<Text> _openStore;
    Engine::Delegate<Text> _mixpanelEvent;
    Engine::Delegate<> _openBrowser;
    Engine::Delegate<> _cancelBrowser;
    Engine::Delegate<> _ready;
    Engine::Delegate<> _getData;
    Engine::Delegate<const std::vector<std::string>&> _urlSchemesToCheck;
    Engine::Delegate<Text> _playSound;
    Engine::Delegate<Text> _openMediatorAd;
    Engine::Delegate<bool> _enableAllAds;
    Engine::Delegate<Text> _openNetworkAd;
    Engine::Delegate<const std::vector<int>&> _shareText;
    Engine::Delegate<> _closeSubView;
    Engine::Delegate<bool> _rotateScreen;
    Engine::Delegate<Text> _changeLanguage;
    Engine::Delegate<> _openMyGames;
    Engine::Delegate<Text, OptionalText> _openStoreOverlay;
    Engine::Delegate<> _closeStoreOverlay;
    Engine::Delegate<> _promoGamesRequested;
    Engine::Delegate<> _getLimitedTimer;
    Engine::Delegate<int> _startTimer;
    Engine::Delegate<bool> _hideBanner;
    Engine::Delegate<bool> _blockBanner;
};

}  // namespace External::WV::Messaging
