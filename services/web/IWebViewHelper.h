#pragma once

#include "engine/async/Task.h"
#include "engine/web/ScriptResult.h"

namespace Engine::Web {
class WebView;
}
namespace External::WV::Messaging {
class WebViewMessage;
}

namespace External::WV::WebView {

// The placement page's one web view: made once, shown and hidden with the configured transition,
// and the only way the game's messages reach the page.
class IWebViewHelper {
public:
    virtual ~IWebViewHelper() = default;

    // Process-wide web-view settings; once, before any view exists.
    virtual void Init() = 0;
    // Makes, sets up and remembers the placement view (hidden, covering the screen, kept across
    // scene loads); each call makes another and remembers that one.
    virtual Engine::Web::WebView* CreateWebView() = 0;
    // Complete when the view's transition has ended; no time-out.
    virtual Engine::Async::Task<> Show() = 0;
    virtual Engine::Async::Task<> Hide() = 0;
    // Hands `message` to the page's eventFn; completes with the evaluation's result once the page
    // ran it (an empty result at once when there is no view). The result is not examined.
    virtual Engine::Async::Task<Engine::Web::ScriptResult> SendMessageToWebViewAsync(
        const Messaging::WebViewMessage& message) = 0;
};

}  // namespace External::WV::WebView
