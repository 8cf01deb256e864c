/*
 * Connects the messaging service's page events to the desktop window and the page's storage.
 * Initialize builds the window, subscribes, loads the storage and then marks loading as started. A
 * simulated browser opening shows the window and sends the page "open"; a close hides it and sends
 * "close"; a storage read is answered through StorageReturn. The show and hide handlers start
 * their tasks and do not wait for them.
 */
#include "services/web/desktop/MockWebViewService.h"

#include "engine/core/Log.h"
#include "engine/web/WebView.h"
#include "services/web/PageAnalytics.h"
#include "services/web/desktop/MockWebViewHelper.h"
#include "services/web/desktop/MockWebViewMessagingService.h"

namespace External::WV::Mock {

using Engine::Async::Task;

MockWebViewService::MockWebViewService(MockWebViewHelper& webViewHelper, MockWebViewMessagingService& messagingService)
    : _webViewHelper(webViewHelper), _messagingService(messagingService) {}

// The messaging service outlives this object, so the handlers bound to `this` are taken off here;
// a handler added in Initialize needs its removal here too.
MockWebViewService::~MockWebViewService() {
    _messagingService.MixpanelEvent().Remove(this, &MockWebViewService::WebViewMessageToMixpanelEvent);
    _messagingService.StorageSet().Remove(this, &MockWebViewService::StorageSet);
    _messagingService.StorageGet().Remove(this, &MockWebViewService::StorageGet);
    _messagingService.OpenBrowser().Remove(this, &MockWebViewService::ShowWebView);
    _messagingService.Close().Remove(this, &MockWebViewService::HideWebView);
}

void MockWebViewService::Initialize() {
    _webViewHelper.Init();
    // Made before the events are connected, because Show without a window only logs a failure.
    _webViewHelper.CreateWebView();
    _messagingService.MixpanelEvent().Add(this, &MockWebViewService::WebViewMessageToMixpanelEvent);
    _messagingService.StorageSet().Add(this, &MockWebViewService::StorageSet);
    _messagingService.StorageGet().Add(this, &MockWebViewService::StorageGet);
    _messagingService.OpenBrowser().Add(this, &MockWebViewService::ShowWebView);
    _messagingService.Close().Add(this, &MockWebViewService::HideWebView);
    _pageStorage.Load();
    MarkStartLoading();
}

void MockWebViewService::ShowWebView() {
    _placementBlockers.clear();
    _webViewHelper.Show().Forget();
    _messagingService.Open().Forget();
}

void MockWebViewService::HideWebView() {
    _placementBlockers.clear();
    _messagingService.CloseAsync().Forget();
    _webViewHelper.Hide().Forget();
}

// The close message waits until the window has finished hiding, while HideWebView starts the
// message first.
Task<> MockWebViewService::HideWebViewAsync() {
    co_await _webViewHelper.Hide();
    co_await _messagingService.CloseAsync();
}

void MockWebViewService::HideBanner(bool hide) { Engine::Log::Info(std::string("hide banner ") + (hide ? "True" : "False")); }

void MockWebViewService::StorageSet(const std::string& key, const std::optional<std::string>& value) {
    _pageStorage.Set(key, value);
}

void MockWebViewService::StorageGet(const std::string& key) { _messagingService.StorageReturn(_pageStorage.Get(key)); }

void MockWebViewService::WebViewMessageToMixpanelEvent(const std::string& message) {
    WebView::RelayPageAnalyticsEvent(message, _sendAnalyticsEvent);
}

}  // namespace External::WV::Mock
