/*
 * Shows one web page in its own GTK window and keeps its navigation to web addresses. The
 * constructor connects the policy and close handlers and starts loading, while the window stays
 * unseen until Show. Both ways of closing run Dismiss, either directly or through OnDelete, which
 * then reports to the owner. After that `_window` and `_webView` are null, and Show, Dismiss and
 * CloseAsUser do nothing.
 */
#include "engine/web/webkit/Detail/WebKitSafeBrowsing.h"

#include <string_view>

#include "engine/web/webkit/Detail/GtkGuard.h"
#include "engine/web/webkit/WebKitBackend.h"

namespace Engine::Web::WebKit::Detail {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

bool IsWebAddress(const char* uri) {
    const std::string_view text = uri != nullptr ? uri : "";
    const auto startsWith = [&](std::string_view prefix) {
        return text.size() >= prefix.size() &&
               g_ascii_strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
    };
    return startsWith("http://") || startsWith("https://") || startsWith("about:blank");
}

}  // namespace

WebKitSafeBrowsing::WebKitSafeBrowsing(WebKitBackend& backend, WebKitWebContext* context, const std::string& url,
                                       SafeBrowsingPeerEvents events)
    : _backend(backend), _events(std::move(events)) {
    _webView = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    webkit_settings_set_javascript_can_open_windows_automatically(webkit_web_view_get_settings(_webView), FALSE);
    g_signal_connect(_webView, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(_webView, "create", G_CALLBACK(OnCreate), this);

    _window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(_window), kWidth, kHeight);
    gtk_container_add(GTK_CONTAINER(_window), GTK_WIDGET(_webView));
    g_signal_connect(_window, "delete-event", G_CALLBACK(OnDelete), this);
    // Loading starts last, so the policy handler already judges the first address.
    webkit_web_view_load_uri(_webView, url.c_str());
}

WebKitSafeBrowsing::~WebKitSafeBrowsing() {
    Dismiss();
    // Takes this view off the backend's list, so the backend must still exist here.
    _backend.Forget(*this);
}

void WebKitSafeBrowsing::Show() {
    if (_window == nullptr) return;
    gtk_widget_show_all(_window);
    gtk_window_present(GTK_WINDOW(_window));
}

void WebKitSafeBrowsing::Dismiss() {
    if (_window == nullptr) return;
    // Handlers go before the window does, so destroying it cannot call back into this object. The
    // web view goes with its window, which is why both pointers are cleared.
    g_signal_handlers_disconnect_by_data(_webView, this);
    g_signal_handlers_disconnect_by_data(_window, this);
    gtk_widget_destroy(_window);
    _window = nullptr;
    _webView = nullptr;
}

void WebKitSafeBrowsing::CloseAsUser() {
    // Goes through delete-event, so OnDelete runs and reports the closing.
    if (_window != nullptr) gtk_window_close(GTK_WINDOW(_window));
}

gboolean WebKitSafeBrowsing::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
    Guarded([&] {
        auto& view = *static_cast<WebKitSafeBrowsing*>(self);
        view.Dismiss();
        // Reported last: the window is already gone, and a Dismiss from the receiver does nothing.
        view._events.closedByUser();
    });
    return TRUE;  // already destroyed
}

gboolean WebKitSafeBrowsing::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                            WebKitPolicyDecisionType type, gpointer) {
    gboolean handled = FALSE;
    Guarded([&] {
        switch (type) {
            case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: handled = TRUE; break;
            case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
                // Only web addresses: the game's message scheme and other schemes go nowhere.
                WebKitNavigationAction* action =
                    webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
                handled = !IsWebAddress(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
                break;
            }
            case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
                // Nothing a page offers is downloaded.
                handled = !webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision));
                break;
        }
        if (handled) webkit_policy_decision_ignore(decision);
    });
    return handled;
}

GtkWidget* WebKitSafeBrowsing::OnCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

}  // namespace Engine::Web::WebKit::Detail
