#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <webkit2/webkit2.h>

#include "engine/web/IWebViewBackend.h"

namespace Engine::Web::WebKit {
class WebKitBackend;
}

namespace Engine::Web::WebKit::Detail {

// One WebKitWebView in a borderless popup window of its own.
class WebKitView final : public IWebViewPeer {
public:
    WebKitView(WebKitBackend& backend, WebKitWebContext* context, WebViewPeerEvents events);
    ~WebKitView() override;
    WebKitView(const WebKitView&) = delete;
    WebKitView& operator=(const WebKitView&) = delete;

    void Load(const std::string& url) override;
    void EvaluateJavaScript(const std::string& script, std::uint64_t evaluation) override;
    void Apply(const WebViewAppearance& appearance) override;
    void CleanCache() override;

    // The process settings that a page's settings carry.
    void ApplySettings(const WebViewProcessSettings& settings);
    // Places the window again (the game's window may have moved).
    void Place();
    WebKitWebView* webView() const { return _webView; }

private:
    struct Evaluation;

    static gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
    static void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean OnLoadFailed(WebKitWebView* view, WebKitLoadEvent event, gchar* uri, GError* error, gpointer self);
    static GtkWidget* OnCreate(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
    static gboolean OnContextMenu(WebKitWebView* view, WebKitContextMenu* menu, GdkEvent* event,
                                  WebKitHitTestResult* hit, gpointer self);
    static void OnEvaluated(GObject* source, GAsyncResult* result, gpointer evaluation);

    bool IsMessage(const char* uri) const;
    bool DecideResponse(WebKitResponsePolicyDecision* decision);

    WebKitBackend& _backend;
    WebViewPeerEvents _events;
    GtkWidget* _window = nullptr;
    WebKitWebView* _webView = nullptr;  // owned by `_window`
    GCancellable* _cancellable = nullptr;
    // Reset when the view goes: evaluations finishing later find it empty.
    std::shared_ptr<WebKitView*> _self;
    // The address of the top-level document now shown: the sender of every message.
    std::string _committedUrl;
    WebViewAppearance _appearance;
    // The window's place as last set: x, y, width, height, shown.
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
        bool shown = false;
        bool operator==(const Placement&) const = default;
    };
    std::optional<Placement> _placed;
};

}  // namespace Engine::Web::WebKit::Detail
