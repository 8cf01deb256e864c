#include "services/web/desktop/MockWebViewMessagingService.h"

#include <stdexcept>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/web/WebView.h"
#include "services/web/WebViewMessage.h"
#include "services/web/desktop/MockWebViewHelper.h"

namespace External::WV::Mock {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Engine::Text::JsonNode;

MockWebViewMessagingService::MockWebViewMessagingService(MockWebViewHelper& helper) : _webViewHelper(helper) {
    _webViewHelper.SendMessageToClient().Add(
        this, static_cast<void (MockWebViewMessagingService::*)(const std::string&, const std::string&)>(
                  &MockWebViewMessagingService::WebViewOnMessageReceived));
}

MockWebViewMessagingService::~MockWebViewMessagingService() {
    _webViewHelper.SendMessageToClient().Remove(
        this, static_cast<void (MockWebViewMessagingService::*)(const std::string&, const std::string&)>(
                  &MockWebViewMessagingService::WebViewOnMessageReceived));
}

void MockWebViewMessagingService::WebViewOnMessageReceived(const std::string& eventName, const std::string& payload) {
    if (eventName == "openBrowser") {
        _openBrowser.Invoke();
    } else if (eventName == "close") {
        _close.Invoke();
    } else if (eventName == "cancelBrowser") {
        _cancelBrowser.Invoke();
    } else if (eventName == "getData") {
        _getData.Invoke();
    } else if (eventName == "ready") {
        _ready.Invoke();
    } else if (eventName == "refreshAccountData") {
        _refreshAccountData.Invoke();
    } else if (eventName == "getTimer") {
        _getLimitedTimer.Invoke();
    } else if (eventName == "openStore") {
        _openStore.Invoke(payload);
    } else if (eventName == "openLink") {
        _openLink.Invoke(payload);
    }
    // "storageGet", "storageSet", "applyAJWT", "checkInstalledApps", "mixpanelEvent", "playSound"
    // and every other name raise nothing here.
}

void MockWebViewMessagingService::WebViewOnMessageReceived(Engine::Web::WebView&, const Engine::Web::PageMessage&) {
    throw std::logic_error("[MockWebViewMessagingService] Can't convert web message in windows platform");
}

Task<> MockWebViewMessagingService::Send(const char* eventName, JsonNode payload, const char* reqId) {
    co_await _webViewHelper.SendMessageToWebViewAsync(Messaging::WebViewMessage(eventName, Mock, reqId, std::move(payload)));
}

void MockWebViewMessagingService::SendData(JsonNode data) { Send("data", std::move(data)).Forget(); }

Task<> MockWebViewMessagingService::CloseAsync() { return Send("close"); }

void MockWebViewMessagingService::SendLimitedTimer(std::chrono::duration<double> elapsedTime) {
    const int milliseconds = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsedTime).count());
    Send("timer", Messaging::Bodies::Timer(milliseconds)).Forget();
}

void MockWebViewMessagingService::AppFocus() { Send("appFocus", nullptr, "").Forget(); }

void MockWebViewMessagingService::StorageReturn(std::optional<std::string> value) {
    Send("storageReturn", Messaging::Bodies::Value(value ? JsonNode(*value) : JsonNode(nullptr))).Forget();
}

Task<> MockWebViewMessagingService::Open() { return Send("open"); }

Task<> MockWebViewMessagingService::DeepLinkData(std::string) {
    throw std::logic_error("[MockWebViewMessagingService] Deep links are not supported on the desktop");
}

Task<> MockWebViewMessagingService::SendAdsAnalytics(JsonNode) {
    throw std::logic_error("[MockWebViewMessagingService] Ads analytics are not supported on the desktop");
}

Task<> MockWebViewMessagingService::SimulateOpen(CancellationToken token) {
    try {
        co_await Engine::Async::Delay(0.1f, token);
    } catch (const Engine::Async::OperationCanceledException&) {
        co_return;
    }
    WebViewOnMessageReceived("openBrowser", "");
}

Task<bool> MockWebViewMessagingService::OpenPageByPlacementAsync(std::string placement, CancellationToken token,
                                                                 std::optional<std::string> contentId,
                                                                 std::function<void()> openCallback) {
    Engine::Log::Info("[Plaxi] Start open placement : " + placement);
    Send("openPageByPlacement", Messaging::Bodies::Placement(placement, contentId ? &*contentId : nullptr)).Forget();
    _webViewHelper.SetPlacement(placement);

    Engine::Async::TaskCompletionSource<bool> result;
    const auto opened = Engine::Listener<>::Of([placement, openCallback] {
        Engine::Log::Info("[Plaxi] Placement " + placement + " opened");
        if (openCallback) openCallback();
    });
    const auto closed = Engine::Listener<>::Of([placement, result]() mutable {
        Engine::Log::Info("[Plaxi] Placement " + placement + " closed");
        result.TrySetResult(true);
    });
    const auto cancelled = Engine::Listener<>::Of([placement, result]() mutable {
        Engine::Log::Info("[Plaxi] Placement " + placement + " cancelled");
        result.TrySetResult(false);
    });
    _openBrowser.Add(opened);
    _close.Add(closed);
    _cancelBrowser.Add(cancelled);
    Engine::Async::CancellationTokenRegistration registration = token.Register([placement, result]() mutable {
        Engine::Log::Info("[Plaxi] Placement " + placement + " token cancelled");
        result.TrySetResult(false);
    });
    SimulateOpen(token).Forget();

    const bool outcome = co_await result.task();
    _openBrowser.Remove(opened);
    _close.Remove(closed);
    _cancelBrowser.Remove(cancelled);
    registration.Dispose();
    Engine::Log::Info("[Plaxi] Placement " + placement + " finished with result: " + (outcome ? "True" : "False"));
    co_return outcome;
}

}  // namespace External::WV::Mock
