#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "services/web/IWebViewHelper.h"

namespace External::WV::Mock {

class MockWebViewConfig;
class MockWebViewWindow;

// The web-view helper of a desktop without an embedded web view: one window of the game's own
// interface stands for the page. Show and hide take 100 ms of scaled game time each; sends only
// reach the log (sign-in tokens masked) and take 100 ms. Without a window (before CreateWebView,
// or a configuration lacking it) every call completes at once. Main thread only.
class MockWebViewHelper final : public WebView::IWebViewHelper {
public:
    // Seconds each show, hide and send takes.
    static constexpr float Delay = 0.1f;

    // `config` must outlive the helper.
    explicit MockWebViewHelper(const MockWebViewConfig& config) : _webViewConfig(config) {}

    void Init() override;
    // Makes the window (hidden, kept across scene loads); returns no web view.
    Engine::Web::WebView* CreateWebView() override;
    Engine::Async::Task<> Show() override;
    Engine::Async::Task<> Hide() override;
    Engine::Async::Task<Engine::Web::ScriptResult> SendMessageToWebViewAsync(
        const Messaging::WebViewMessage& message) override;

    void SetPlacement(const std::string& name);
    // A simulated page message: (event name, payload); the Close button raises ("close", "").
    Engine::Delegate<const std::string&, const std::string&>& SendMessageToClient() { return _sendMessageToClient; }

    MockWebViewWindow* Window() const { return _view.Get(); }

private:
    void OnClosePressed();
    Engine::Async::Task<> SetShown(bool shown);

    const MockWebViewConfig& _webViewConfig;
    Engine::Ref<MockWebViewWindow> _view;
    Engine::Delegate<const std::string&, const std::string&> _sendMessageToClient;
};

}  // namespace External::WV::Mock
