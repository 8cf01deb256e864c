#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/web/ScriptResult.h"
#include "engine/web/WebViewProcessSettings.h"

namespace Engine::Web {

// Everything a web view looks like at one moment. Frames are in screen pixels measured from the
// screen's top-left corner, y growing downwards (as page coordinates do).
struct WebViewAppearance {
    bool visible = false;
    // Opacity while visible, 0 to 1 (fading transitions).
    float alpha = 1.f;
    // Where the page is drawn, the offset of a sliding transition included.
    Rect frame;
    Color backgroundColor = Color::white;
    bool backButtonEnabled = true;
    bool calloutEnabled = true;
    bool dragInteractionEnabled = true;
    bool zoomEnabled = true;
    bool adjustsContentInsets = true;
};

// What a backend reports about one of its views. Call these on the main thread only, at any time
// (they queue): the engine delivers them to the WebView in the frame loop's input phase, in
// order, and never from inside the call.
struct WebViewPeerEvents {
    std::function<void(std::uint64_t evaluation, ScriptResult result)> scriptFinished;
    // A navigation to the message scheme that the view did not follow: the address, the address
    // of the document that navigated (empty when the backend cannot tell it) and whether that
    // document is the page's top-level one.
    std::function<void(std::string url, std::string senderUrl, bool mainFrame)> messageReceived;
    // The page's address changed (a redirect, a link, the page's own navigation).
    std::function<void(std::string url)> addressChanged;
};

// One platform web view, owned by its WebView component.
class IWebViewPeer {
public:
    virtual ~IWebViewPeer() = default;

    virtual void Load(const std::string& url) = 0;
    // Runs `script` in the top-level document; reports scriptFinished with `evaluation` once,
    // also on failure. Dropping the peer drops what is still running.
    virtual void EvaluateJavaScript(const std::string& script, std::uint64_t evaluation) = 0;
    virtual void Apply(const WebViewAppearance& appearance) = 0;
    // Forgets cached responses, so the next loads come from the network.
    virtual void CleanCache() = 0;
};

// What a backend reports about one in-app browser view, on the main thread; the engine delivers
// it in the frame loop's input phase.
struct SafeBrowsingPeerEvents {
    // The user closed the view (not raised for Dismiss).
    std::function<void()> closedByUser;
};

// One platform in-app browser view, owned by its SafeBrowsing object; dropping it closes it.
class ISafeBrowsingPeer {
public:
    virtual ~ISafeBrowsingPeer() = default;

    virtual void Show() = 0;
    // Closes the view without reporting closedByUser; harmless when already closed.
    virtual void Dismiss() = 0;
};

// A world's web views on one platform (WebKitGTK, a phone's view, the tests' fake).
class IWebViewBackend {
public:
    virtual ~IWebViewBackend() = default;

    virtual std::unique_ptr<IWebViewPeer> CreateView(WebViewPeerEvents events) = 0;
    // Called when installed and on every change of the world's settings.
    virtual void ApplySettings(const WebViewProcessSettings& settings) = 0;
    // Whether CreateSafeBrowsing makes in-app browser views on this platform.
    virtual bool SupportsSafeBrowsing() const { return false; }
    // An in-app browser view for `url` (http or https), not shown yet; null when unsupported.
    virtual std::unique_ptr<ISafeBrowsingPeer> CreateSafeBrowsing(const std::string& url, SafeBrowsingPeerEvents events) {
        (void)url;
        (void)events;
        return nullptr;
    }
    // Once a frame in the input phase; does the platform's pending work and returns without
    // blocking.
    virtual void Pump() = 0;
};

}  // namespace Engine::Web
