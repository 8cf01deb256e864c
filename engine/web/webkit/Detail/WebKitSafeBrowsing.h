#pragma once

#include <string>

#include <webkit2/webkit2.h>

#include "engine/web/IWebViewBackend.h"

namespace Engine::Web::WebKit {
class WebKitBackend;
}

namespace Engine::Web::WebKit::Detail {

// An in-app browser view: a plain WebKitWebView of the backend's browsing context (no message
// scheme, no new windows, no downloads) in a decorated window of its own. Closing the window
// reports closedByUser; Dismiss closes it without a report.
class WebKitSafeBrowsing final : public ISafeBrowsingPeer {
public:
    WebKitSafeBrowsing(WebKitBackend& backend, WebKitWebContext* context, const std::string& url,
                       SafeBrowsingPeerEvents events);
    ~WebKitSafeBrowsing() override;
    WebKitSafeBrowsing(const WebKitSafeBrowsing&) = delete;
    WebKitSafeBrowsing& operator=(const WebKitSafeBrowsing&) = delete;

    void Show() override;
    void Dismiss() override;
    // Closes the window as its close button does.
    void CloseAsUser();

private:
    static gboolean OnDelete(GtkWidget* window, GdkEvent* event, gpointer self);
    static gboolean OnDecidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer self);
    static GtkWidget* OnCreate(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);

    WebKitBackend& _backend;
    SafeBrowsingPeerEvents _events;
    GtkWidget* _window = nullptr;  // null once closed
    WebKitWebView* _webView = nullptr;  // owned by `_window`
};

}  // namespace Engine::Web::WebKit::Detail
