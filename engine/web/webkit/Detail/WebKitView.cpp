/*
 * Hosts a web page in a popup window that follows the game's window, and turns WebKit's signals
 * into peer events. Script results come back through OnEvaluated, page addresses through
 * OnLoadChanged, and page messages as navigations to the message scheme, caught in DecideResponse.
 * The static handlers receive the view as their `self` pointer, so the destructor disconnects them
 * before the window goes. Apply stores the appearance and Place derives the window's position from
 * it, again whenever the backend pumps.
 */
#include "engine/web/webkit/Detail/WebKitView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/web/webkit/Detail/GtkGuard.h"
#include "engine/web/webkit/WebKitBackend.h"

namespace Engine::Web::WebKit::Detail {
namespace {

// Far enough left of every screen that no part of a hidden view shows.
constexpr int kHiddenOffset = -32000;

// Lower-cases the part before the first colon: "MyGame:go" gives "mygame". An address without a
// colon gives an empty scheme.
std::string SchemeOf(std::string_view uri) {
    const std::size_t colon = uri.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(uri.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

GdkRGBA ToRgba(const Color& color) { return GdkRGBA{color.r, color.g, color.b, color.a}; }

// Rounds to the nearest pixel, halves away from zero: 10.5 becomes 11 and -0.5 becomes -1.
int Pixels(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// What one running script needs when it finishes. It is allocated per call and outlives the view
// if need be, so it holds the view weakly and never keeps it alive.
struct WebKitView::Evaluation {
    std::weak_ptr<WebKitView*> view;
    std::uint64_t id;
};

WebKitView::WebKitView(WebKitBackend& backend, WebKitWebContext* context, WebViewPeerEvents events)
    : _backend(backend), _events(std::move(events)), _self(std::make_shared<WebKitView*>(this)) {
    _cancellable = g_cancellable_new();
    _webView = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    WebKitSettings* settings = webkit_web_view_get_settings(_webView);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
    // A new view starts with the settings now in force; later changes reach it through the
    // backend's own ApplySettings.
    ApplySettings(backend.settings());

    g_signal_connect(_webView, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(_webView, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(_webView, "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(_webView, "create", G_CALLBACK(OnCreate), this);
    g_signal_connect(_webView, "context-menu", G_CALLBACK(OnContextMenu), this);

    // A popup window is placed exactly where asked and stays mapped while hidden off-screen, so
    // the page is never throttled as an invisible one.
    _window = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_container_add(GTK_CONTAINER(_window), GTK_WIDGET(_webView));
    // Placed before it is shown, so the window does not first appear at a position GTK picked.
    Place();
    gtk_widget_show_all(_window);
}

WebKitView::~WebKitView() {
    // Emptied first, so an evaluation that ends from here on, cancelled or not, finds no view and
    // reports nothing. Handlers are disconnected before the window is destroyed, because its
    // destruction takes the web view along and must not call back into this object.
    _self.reset();
    g_cancellable_cancel(_cancellable);
    g_object_unref(_cancellable);
    g_signal_handlers_disconnect_by_data(_webView, this);
    gtk_widget_destroy(_window);
    _backend.Forget(*this);
}

void WebKitView::ApplySettings(const WebViewProcessSettings& processSettings) {
    WebKitSettings* settings = webkit_web_view_get_settings(_webView);
    webkit_settings_set_enable_developer_extras(settings, processSettings.webContentsDebugging);
    webkit_settings_set_media_playback_requires_user_gesture(settings, !processSettings.allowAutoPlay);
    // Debug and the levels ordered before it send the page's console to stdout.
    webkit_settings_set_enable_write_console_messages_to_stdout(settings,
                                                                processSettings.logLevel <= WebViewLogLevel::Debug);
    // Media always play inside the page on a desktop: allowInlinePlay has nothing to change.
}

void WebKitView::Load(const std::string& url) { webkit_web_view_load_uri(_webView, url.c_str()); }

void WebKitView::EvaluateJavaScript(const std::string& script, std::uint64_t evaluation) {
    // The new Evaluation passes to OnEvaluated, which frees it. The length is given explicitly,
    // and the script runs in the page's default world.
    webkit_web_view_evaluate_javascript(_webView, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        _cancellable, OnEvaluated, new Evaluation{_self, evaluation});
}

void WebKitView::OnEvaluated(GObject* source, GAsyncResult* result, gpointer data) {
    // Takes ownership before anything else, so the record is freed on each path, including when
    // the view is gone.
    const std::unique_ptr<Evaluation> evaluation(static_cast<Evaluation*>(data));
    GError* error = nullptr;
    // Finished even without a view: this yields the value or the error, both of which belong to
    // this function and are released at its end.
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
    Guarded([&] {
        const std::shared_ptr<WebKitView*> view = evaluation->view.lock();
        if (!view) return;
        ScriptResult outcome;
        if (error != nullptr) {
            outcome.error = error->message != nullptr ? error->message : "script failed";
        } else {
            outcome.success = true;
            // A script that ends in undefined or null still succeeds; its value is just left
            // unset. Other results are turned into text as JavaScript would do it.
            if (value != nullptr && !jsc_value_is_undefined(value) && !jsc_value_is_null(value)) {
                char* text = jsc_value_to_string(value);
                if (text != nullptr) outcome.value = text;
                g_free(text);
            }
        }
        (*view)->_events.scriptFinished(evaluation->id, std::move(outcome));
    });
    if (error != nullptr) g_error_free(error);
    if (value != nullptr) g_object_unref(value);
}

void WebKitView::Apply(const WebViewAppearance& appearance) {
    _appearance = appearance;
    const GdkRGBA background = ToRgba(appearance.backgroundColor);
    webkit_web_view_set_background_color(_webView, &background);
    // Only a visible view takes the page's alpha; a hidden one is moved off-screen instead of
    // being made transparent.
    gtk_widget_set_opacity(_window, appearance.visible ? std::clamp(appearance.alpha, 0.f, 1.f) : 1.0);
    // Drag, zoom, the back key and safe-area insets have no switch on a desktop view.
    Place();
}

// Adds the frame to the game window's origin: an area at (100, 50) and a frame at (20, 10) sized
// 300 by 200 put the popup at (120, 60). A hidden view keeps its size but moves to x = -32000, y =
// 0. Sizes are at least 1, since GTK rejects a window size of zero.
void WebKitView::Place() {
    const Rect area = _backend.GameWindowArea().value_or(Rect());
    Placement placement;
    placement.shown = _appearance.visible;
    placement.width = std::max(1, Pixels(_appearance.frame.width));
    placement.height = std::max(1, Pixels(_appearance.frame.height));
    placement.x = placement.shown ? Pixels(area.x + _appearance.frame.x) : kHiddenOffset;
    placement.y = placement.shown ? Pixels(area.y + _appearance.frame.y) : 0;
    // Pump calls this for each view, so an unchanged placement must cost no window calls.
    if (_placed == placement) return;
    // True only on the step from hidden, or never placed, to shown. Merely following the game's
    // window does not present the popup again, which could take the focus.
    const bool appearing = placement.shown && !(_placed && _placed->shown);
    _placed = placement;
    gtk_widget_set_size_request(GTK_WIDGET(_webView), placement.width, placement.height);
    gtk_window_resize(GTK_WINDOW(_window), placement.width, placement.height);
    gtk_window_move(GTK_WINDOW(_window), placement.x, placement.y);
    if (appearing) gtk_window_present(GTK_WINDOW(_window));
}

void WebKitView::CleanCache() {
    WebKitWebsiteDataManager* manager = webkit_web_view_get_website_data_manager(_webView);
    // A time span of 0 clears entries of any age. Only the two caches are named, so cookies and
    // local storage stay. The clearing runs on its own, and nobody is told when it ends.
    webkit_website_data_manager_clear(manager,
                                      static_cast<WebKitWebsiteDataTypes>(WEBKIT_WEBSITE_DATA_MEMORY_CACHE |
                                                                          WEBKIT_WEBSITE_DATA_DISK_CACHE),
                                      0, nullptr, nullptr, nullptr);
}

bool WebKitView::IsMessage(const char* uri) const {
    // The scheme from the address is lower-case by now but the setting is compared as it stands,
    // so messageScheme has to be given in lower case.
    return uri != nullptr && SchemeOf(uri) == _backend.settings().messageScheme;
}

gboolean WebKitView::OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer self) {
    // FALSE leaves the decision to WebKit's default handling, which is also the outcome if the
    // body throws before setting it.
    gboolean handled = FALSE;
    Guarded([&] {
        auto& view = *static_cast<WebKitView*>(self);
        switch (type) {
            case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
                webkit_policy_decision_ignore(decision);
                handled = TRUE;
                break;
            case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
                // A message goes on to the scheme's empty answer, whose response decision tells
                // whether the top-level document sent it.
                break;
            case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
                handled = view.DecideResponse(WEBKIT_RESPONSE_POLICY_DECISION(decision));
                break;
        }
    });
    return handled;
}

bool WebKitView::DecideResponse(WebKitResponsePolicyDecision* decision) {
    WebKitURIRequest* request = webkit_response_policy_decision_get_request(decision);
    const char* uri = webkit_uri_request_get_uri(request);
    if (IsMessage(uri)) {
        const bool mainFrame = webkit_response_policy_decision_is_main_frame_main_resource(decision);
        // A frame's own address is not told here; its messages are refused as not top-level.
        _events.messageReceived(uri, mainFrame ? _committedUrl : std::string(), mainFrame);
        // Ignored so that the empty answer never replaces the page. No commit follows, and
        // `_committedUrl` keeps naming the document that sent the message.
        webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
        return true;
    }
    if (!webkit_response_policy_decision_is_mime_type_supported(decision)) {
        // Nothing a page offers is downloaded.
        webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
        return true;
    }
    return false;
}

void WebKitView::OnLoadChanged(WebKitWebView* webView, WebKitLoadEvent event, gpointer self) {
    Guarded([&] {
        // Earlier stages may still be redirected or refused; from the commit on, the address
        // belongs to the document shown.
        if (event != WEBKIT_LOAD_COMMITTED) return;
        auto& view = *static_cast<WebKitView*>(self);
        const char* uri = webkit_web_view_get_uri(webView);
        view._committedUrl = uri != nullptr ? uri : "";
        view._events.addressChanged(view._committedUrl);
    });
}

gboolean WebKitView::OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer) {
    Guarded([&] {
        // A caught message ends its navigation this way; addresses are never logged (they may
        // carry a message's data).
        if (g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)) return;
        if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) return;
        Log::Warning(std::string("[WebView] Page load failed: ") + (error != nullptr ? error->message : "unknown error"));
    });
    // FALSE lets WebKit go on with its own handling of the failure.
    return FALSE;
}

GtkWidget* WebKitView::OnCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

gboolean WebKitView::OnContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer self) {
    // TRUE tells WebKit that the menu was dealt with, so none appears.
    return static_cast<WebKitView*>(self)->_appearance.calloutEnabled ? FALSE : TRUE;
}

}  // namespace Engine::Web::WebKit::Detail
