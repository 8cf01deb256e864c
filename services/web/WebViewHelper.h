#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "services/web/IWebViewHelper.h"

namespace External::WV::Data {
class WebViewConfig;
}

namespace External::WV::WebView {

// The placement page's web view on the engine's WebView, set up from the web-view configuration.
// The only script it runs in a page is its own eventFn call; nothing a page sent is evaluated.
class WebViewHelper final : public IWebViewHelper {
public:
    // `config` must outlive the helper (the services scope holds both).
    explicit WebViewHelper(const Data::WebViewConfig& config) : _webViewConfig(config) {}

    void Init() override;
    Engine::Web::WebView* CreateWebView() override;
    Engine::Async::Task<> Show() override;
    Engine::Async::Task<> Hide() override;
    Engine::Async::Task<Engine::Web::ScriptResult> SendMessageToWebViewAsync(
        const Messaging::WebViewMessage& message) override;

    // The statement that hands `json` to the page: eventFn('signal','<json>'); with the text
    // escaped for a single-quoted script string literal.
    static std::string SignalScript(std::string_view json);

private:
    const Data::WebViewConfig& _webViewConfig;
    Engine::Ref<Engine::Web::WebView> _view;
};

}  // namespace External::WV::WebView
