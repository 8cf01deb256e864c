#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "services/web/messaging/IMessagesToWeb.h"
#include "services/web/messaging/IWebMessaging.h"
#include "services/web/messaging/MessagesFromWebEvents.h"

namespace External::WV::Messaging {
class WebViewMessage;
}

namespace External::WV::Mock {

class MockWebViewHelper;

// The page message service of a desktop without an embedded web view: messages to the page only
// reach the log, with the fixed instance and request id "mock"; a placement request simulates
// the page opening its browser 100 ms later and ends when the window's Close button is pressed.
// Deep links, ads analytics and page messages of a real view are not supported. Main thread only.
class MockWebViewMessagingService final : public Messaging::IWebMessaging,
                                          public Messaging::MessagesFromWebEvents,
                                          public Messaging::IMessagesToWeb {
public:
    static constexpr const char* Mock = "mock";

    // `helper` must outlive the service.
    explicit MockWebViewMessagingService(MockWebViewHelper& helper);
    ~MockWebViewMessagingService() override;

    // The desktop dispatcher: raises the event of a simulated page message.
    void WebViewOnMessageReceived(const std::string& eventName, const std::string& payload);

    // IWebMessaging. A real view's message throws std::logic_error.
    void WebViewOnMessageReceived(Engine::Web::WebView& view, const Engine::Web::PageMessage& message) override;
    Engine::Web::WebView* WebView() const override { return _webView.Get(); }
    void SetWebView(Engine::Web::WebView* view) override { _webView = view; }
    Engine::Delegate<const std::string&>& CreateSubWebView() override { return _createSubWebView; }
    std::string LastOpenSubViewReqId() const override { return {}; }
    bool PlaxiFirstDataRequestDone() const override { return false; }

    // IMessagesToWeb
    void SendData(Engine::Text::JsonNode data) override;
    Engine::Async::Task<> CloseAsync() override;
    void SendLimitedTimer(std::chrono::duration<double> elapsedTime) override;
    void AppFocus() override;
    void SvCLose() override {}
    void RotationComplete() override {}
    Engine::Async::Task<bool> OpenPageByPlacementAsync(std::string placement, Engine::Async::CancellationToken token,
                                                       std::optional<std::string> contentId = std::nullopt,
                                                       std::function<void()> openCallback = {}) override;
    void InstalledApps(const InstalledAppList&) override {}
    void ProvidePromoGames(const std::vector<Data::PromoGamesData>&) override {}
    void StorageReturn(std::optional<std::string> value) override;
    Engine::Async::Task<> Open() override;
    // Throw std::logic_error: not supported on the desktop.
    Engine::Async::Task<> DeepLinkData(std::string data) override;
    Engine::Async::Task<> SendAdsAnalytics(Engine::Text::JsonNode data) override;

private:
    Engine::Async::Task<> Send(const char* eventName, Engine::Text::JsonNode payload = nullptr, const char* reqId = Mock);
    Engine::Async::Task<> SimulateOpen(Engine::Async::CancellationToken token);

    MockWebViewHelper& _webViewHelper;
    Engine::Ref<Engine::Web::WebView> _webView;
    Engine::Delegate<const std::string&> _createSubWebView;
};

}  // namespace External::WV::Mock
