/*
 * Owns the web contexts behind the game's views and browser windows, and drives GTK from the
 * game's loop. Create prepares the display, folders and main context; CreateView and
 * CreateSafeBrowsing then hand each view to the caller and keep a plain pointer, which the view's
 * destructor removes through Forget. Nothing in GTK advances by itself here: loads, signals and
 * script results arrive while Pump runs the default GLib context. ApplySettings keeps the settings
 * for later views and passes them to those already open.
 */
#include "engine/web/webkit/WebKitBackend.h"

#include <algorithm>
#include <system_error>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "engine/core/Log.h"
#include "engine/web/webkit/Detail/GtkGuard.h"
#include "engine/web/webkit/Detail/WebKitContext.h"
#include "engine/web/webkit/Detail/WebKitSafeBrowsing.h"
#include "engine/web/webkit/Detail/WebKitView.h"

namespace Engine::Web::WebKit {
namespace {

// Enough for a frame's worth of page traffic; what is left waits for the next frame.
constexpr int kMaxDispatchesPerPump = 200;

// Creates `folder` readable by this user only; false with the reason logged on failure.
bool MakePrivateFolder(const std::filesystem::path& folder) {
    // A folder that already exists is no error and gets the same permissions. Replacing them
    // removes access for group and others; parent folders created on the way keep their defaults.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     error);
    }
    if (error) Log::Error("[WebView] Cannot prepare the folder " + folder.string() + ": " + error.message());
    return !error;
}

// Every request of the message scheme gets an empty answer; its response decision then carries
// the message (WebKitView::DecideResponse) and the answer is never shown.
void AnswerMessageRequest(WebKitURISchemeRequest* request, gpointer) {
    Detail::Guarded([&] {
        // The stream is empty with a stated length of 0. The request holds its own reference, so
        // the local one is dropped at once.
        GInputStream* empty = g_memory_input_stream_new();
        webkit_uri_scheme_request_finish(request, empty, 0, "text/plain");
        g_object_unref(empty);
    });
}

void RefuseDownload(WebKitWebContext*, WebKitDownload* download, gpointer) {
    Detail::Guarded([&] {
        webkit_download_cancel(download);
        Log::Warning("[WebView] A page asked for a download: refused");
    });
}

}  // namespace

std::unique_ptr<WebKitBackend> WebKitBackend::Create(Options options) {
    // X11 places popup windows where asked; elsewhere GTK picks what the session offers.
    gdk_set_allowed_backends("x11,*");
    if (!gtk_init_check(nullptr, nullptr)) {
        Log::Info("[WebView] No display for web views: pages will not be shown");
        return nullptr;
    }
    // The cache folder is not attempted if the data folder fails; either failure means no backend.
    if (!MakePrivateFolder(options.dataFolder) || !MakePrivateFolder(options.cacheFolder)) return nullptr;

    auto context = std::make_unique<Detail::WebKitContext>();
    WebKitWebsiteDataManager* manager =
        webkit_website_data_manager_new("base-data-directory", options.dataFolder.c_str(), "base-cache-directory",
                                        options.cacheFolder.c_str(), nullptr);
    webkit_website_data_manager_set_tls_errors_policy(manager, WEBKIT_TLS_ERRORS_POLICY_FAIL);
    context->context = webkit_web_context_new_with_website_data_manager(manager);
    context->dataManager = manager;
    // The web context keeps its own reference, so `dataManager` stays valid exactly as long as the
    // context is held.
    g_object_unref(manager);
    g_signal_connect(context->context, "download-started", G_CALLBACK(RefuseDownload), nullptr);
    return std::unique_ptr<WebKitBackend>(new WebKitBackend(std::move(options), std::move(context)));
}

WebKitBackend::WebKitBackend(Options options, std::unique_ptr<Detail::WebKitContext> context)
    : _options(std::move(options)), _context(std::move(context)) {
    // Registers the default message scheme while there are no views yet, so the first page can
    // already use it.
    ApplySettings(_settings);
}

WebKitBackend::~WebKitBackend() {
    // Views normally go first (with their components); a world torn down in another order
    // leaves none behind in GTK.
    _views.clear();
    _safeBrowsing.clear();
    _context.reset();
    _browsingContext.reset();
    Pump();
}

std::unique_ptr<IWebViewPeer> WebKitBackend::CreateView(WebViewPeerEvents events) {
    auto view = std::make_unique<Detail::WebKitView>(*this, _context->context, std::move(events));
    _views.push_back(view.get());
    return view;
}

void WebKitBackend::Forget(Detail::WebKitView& view) { std::erase(_views, &view); }

std::unique_ptr<ISafeBrowsingPeer> WebKitBackend::CreateSafeBrowsing(const std::string& url,
                                                                     SafeBrowsingPeerEvents events) {
    // Made on first use and shared by later browser windows. Being ephemeral, it writes no website
    // data to disk and shares no cookies with the game's views. The message scheme is not
    // registered on it.
    if (!_browsingContext) {
        _browsingContext = std::make_unique<Detail::WebKitContext>();
        _browsingContext->context = webkit_web_context_new_ephemeral();
        _browsingContext->dataManager = webkit_web_context_get_website_data_manager(_browsingContext->context);
        webkit_website_data_manager_set_tls_errors_policy(_browsingContext->dataManager, WEBKIT_TLS_ERRORS_POLICY_FAIL);
        g_signal_connect(_browsingContext->context, "download-started", G_CALLBACK(RefuseDownload), nullptr);
    }
    auto view = std::make_unique<Detail::WebKitSafeBrowsing>(*this, _browsingContext->context, url, std::move(events));
    _safeBrowsing.push_back(view.get());
    return view;
}

void WebKitBackend::Forget(Detail::WebKitSafeBrowsing& view) { std::erase(_safeBrowsing, &view); }

void WebKitBackend::CloseSafeBrowsingAsUser() {
    // Iterates over a copy, because a view destroyed meanwhile erases itself from `_safeBrowsing`
    // and would invalidate the loop.
    const std::vector<Detail::WebKitSafeBrowsing*> open = _safeBrowsing;
    for (Detail::WebKitSafeBrowsing* view : open) view->CloseAsUser();
}

void WebKitBackend::ApplySettings(const WebViewProcessSettings& settings) {
    _settings = settings;
    // WebKit takes a scheme only once per context, so the set remembers those already registered.
    // Going from "a" to "b" and back to "a" registers two schemes, not three. An earlier scheme
    // stays registered, but views treat only the current one as a message.
    if (_registeredSchemes.insert(settings.messageScheme).second) {
        webkit_web_context_register_uri_scheme(_context->context, settings.messageScheme.c_str(), AnswerMessageRequest,
                                               nullptr, nullptr);
        // Pages served over HTTPS may navigate to it without a mixed-content block.
        webkit_security_manager_register_uri_scheme_as_secure(
            webkit_web_context_get_security_manager(_context->context), settings.messageScheme.c_str());
    }
    for (Detail::WebKitView* view : _views) view->ApplySettings(settings);
}

void WebKitBackend::Pump() {
    // Placing is finished before any callback runs, since a callback may create or destroy views
    // and so change `_views`.
    for (Detail::WebKitView* view : _views) view->Place();
    // Never blocks: the loop ends at the first iteration with nothing to dispatch, or after 200.
    for (int i = 0; i < kMaxDispatchesPerPump && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

std::optional<Color32> WebKitBackend::ReadScreenPixel(int x, int y) {
    GdkWindow* root = gdk_get_default_root_window();
    if (root == nullptr) return std::nullopt;
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(root, x, y, 1, 1);
    if (pixels == nullptr) return std::nullopt;
    const guchar* p = gdk_pixbuf_get_pixels(pixels);
    // Copied out before the unref, as `p` points into the pixbuf's own memory. The first three
    // bytes are red, green and blue; alpha is set to opaque.
    const Color32 colour(p[0], p[1], p[2], 255);
    g_object_unref(pixels);
    return colour;
}

std::optional<Rect> WebKitBackend::GameWindowArea() const {
    // Without a callback there is no area, and Place falls back to a default Rect.
    return _options.gameWindowArea ? _options.gameWindowArea() : std::nullopt;
}

}  // namespace Engine::Web::WebKit
