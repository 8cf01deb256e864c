#pragma once

#include <memory>

#include "engine/web/WebViewProcessSettings.h"

namespace Engine::Web {

class IWebViewBackend;

// The current world's web-view backend and process settings. A world has no backend until one is
// installed (the WebKitGTK one where a display exists, a fake in tests); without one, web views
// keep their state and settle their calls on the frame loop, but show no page.
class WebViewBackend {
public:
    // Null removes the backend; views made before keep the peers they have.
    static void Install(std::unique_ptr<IWebViewBackend> backend);
    static bool IsAvailable();
    // The installed backend, or null.
    static IWebViewBackend* Current();

    static const WebViewProcessSettings& settings();
    static void SetWebContentsDebuggingEnabled(bool enabled);
    static void SetLogLevel(WebViewLogLevel level);
    static void SetAllowAutoPlay(bool allowed);
    static void SetAllowInlinePlay(bool allowed);
    // `scheme` is compared without regard to case; one that is not a URL scheme ("a+b-c.d", no
    // "://") is logged as an error and changes nothing.
    static void SetMessageScheme(const std::string& scheme);
};

}  // namespace Engine::Web
