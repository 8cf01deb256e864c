#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/EntryPoints.h"
#include "services/web/WebViewServiceProperties.h"
#include "services/web/PageStorage.h"

namespace External::WV::Mock {

class MockWebViewHelper;
class MockWebViewMessagingService;

// The web-view service of a desktop without an embedded web view: the desktop window stands for
// the page, shown when a placement request is simulated as opened and hidden when its Close
// button is pressed; every show and hide empties the placement blockers. No page loads, no
// sharing, no sub view, no rotation. An entry point: Initialize() once. Main thread only.
class MockWebViewService final : public WebView::WebViewServiceProperties, public Engine::DI::IInitializable {
public:
    // Both must outlive the service.
    MockWebViewService(MockWebViewHelper& webViewHelper, MockWebViewMessagingService& messagingService);
    ~MockWebViewService() override;

    void Initialize() override;

    void HideWebView() override;
    Engine::Async::Task<> HideWebViewAsync() override;
    void UpdateWebviewFrame() override {}
    // OnScreenRotation keeps its subscribers; nothing raises it on the desktop.
    void HideBanner(bool hide) override;
    void Sandbox(bool) override {}
    bool ConsentPassed() const override { return true; }
    void SetInGameplay(bool inGameplay) override { _inGameplay = inGameplay; }

private:
    void ShowWebView();
    void StorageSet(const std::string& key, const std::optional<std::string>& value);
    void StorageGet(const std::string& key);
    void WebViewMessageToMixpanelEvent(const std::string& message);

    MockWebViewHelper& _webViewHelper;
    MockWebViewMessagingService& _messagingService;

    bool _inGameplay = false;
    // The page's own storage, in the store "webview-windows" (apart from the web-view service's).
    Data::PageStorage _pageStorage{"webview-windows"};
};

}  // namespace External::WV::Mock
