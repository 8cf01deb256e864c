#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/web/IWebViewBackend.h"

namespace Engine::Web::WebKit {

namespace Detail {
class WebKitSafeBrowsing;
class WebKitView;
struct WebKitContext;
}  // namespace Detail

// Web views on WebKitGTK, each in a borderless window of its own over the game's window. A hidden
// view stays mapped off-screen so its page keeps running at full speed; a shown one covers the
// game's window at its frame and takes the input there. Navigations to the message scheme become
// page messages and are never followed; new windows and downloads are refused; a TLS error fails
// the load. In-app browser views are decorated windows of their own with a plain view of a
// separate, ephemeral browsing context (no message scheme); closing the window is the user's
// close. GTK runs on the main thread and is pumped once a frame without blocking.
class WebKitBackend final : public IWebViewBackend {
public:
    struct Options {
        // Website data (cookies, local storage) and the HTTP cache; made 0700 when missing.
        std::filesystem::path dataFolder;
        std::filesystem::path cacheFolder;
        // Where the game's window is on the screen, in screen pixels; nullopt places views at the
        // screen's corner.
        std::function<std::optional<Rect>()> gameWindowArea;
    };

    // Null, with the reason logged, when there is no display or GTK cannot start.
    static std::unique_ptr<WebKitBackend> Create(Options options);
    ~WebKitBackend() override;
    WebKitBackend(const WebKitBackend&) = delete;
    WebKitBackend& operator=(const WebKitBackend&) = delete;

    std::unique_ptr<IWebViewPeer> CreateView(WebViewPeerEvents events) override;
    void ApplySettings(const WebViewProcessSettings& settings) override;
    void Pump() override;
    bool SupportsSafeBrowsing() const override { return true; }
    std::unique_ptr<ISafeBrowsingPeer> CreateSafeBrowsing(const std::string& url, SafeBrowsingPeerEvents events) override;

    // Closes every open in-app browser window as its close button does; tests play the user
    // with it.
    void CloseSafeBrowsingAsUser();

    // What the display shows at screen pixel (x, y), read back from it; nullopt off the screen.
    // Tests check with it what a shown view covers.
    static std::optional<Color32> ReadScreenPixel(int x, int y);

    const WebViewProcessSettings& settings() const { return _settings; }
    std::optional<Rect> GameWindowArea() const;
    // For the views: forget them when they go.
    void Forget(Detail::WebKitView& view);
    void Forget(Detail::WebKitSafeBrowsing& view);

private:
    explicit WebKitBackend(Options options, std::unique_ptr<Detail::WebKitContext> context);

    Options _options;
    std::unique_ptr<Detail::WebKitContext> _context;
    WebViewProcessSettings _settings;
    std::set<std::string> _registeredSchemes;
    std::vector<Detail::WebKitView*> _views;
    // Made with the first in-app browser view.
    std::unique_ptr<Detail::WebKitContext> _browsingContext;
    std::vector<Detail::WebKitSafeBrowsing*> _safeBrowsing;
};

}  // namespace Engine::Web::WebKit
