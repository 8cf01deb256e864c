/*
 * Gives static access to the current world's web view backend and settings. Nothing is stored
 * here: each call looks up the current world, so the same call acts on another world once that one
 * is current. Setters change one field through ChangeSettings and leave the others as they are.
 * They work without a backend too, as the world keeps the settings and passes them on when one is
 * installed.
 */
#include "engine/web/WebViewBackend.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/web/Detail/WebViewWorld.h"

namespace Engine::Web {
namespace {

// RFC 3986: a letter, then letters, digits, "+", "-" or ".".
bool IsValidScheme(const std::string& scheme) {
    // The cast matters because std::isalpha is undefined for negative char values; the empty check
    // must come before reading scheme[0].
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
    return std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
}

}  // namespace

void WebViewBackend::Install(std::unique_ptr<IWebViewBackend> backend) {
    Detail::WebViewWorld::Current().SetBackend(std::move(backend));
}

bool WebViewBackend::IsAvailable() { return Current() != nullptr; }

IWebViewBackend* WebViewBackend::Current() { return Detail::WebViewWorld::Current().backend(); }

const WebViewProcessSettings& WebViewBackend::settings() { return Detail::WebViewWorld::Current().settings(); }

void WebViewBackend::SetWebContentsDebuggingEnabled(bool enabled) {
    Detail::WebViewWorld::Current().ChangeSettings([&](WebViewProcessSettings& s) { s.webContentsDebugging = enabled; });
}

void WebViewBackend::SetLogLevel(WebViewLogLevel level) {
    Detail::WebViewWorld::Current().ChangeSettings([&](WebViewProcessSettings& s) { s.logLevel = level; });
}

void WebViewBackend::SetAllowAutoPlay(bool allowed) {
    Detail::WebViewWorld::Current().ChangeSettings([&](WebViewProcessSettings& s) { s.allowAutoPlay = allowed; });
}

void WebViewBackend::SetAllowInlinePlay(bool allowed) {
    Detail::WebViewWorld::Current().ChangeSettings([&](WebViewProcessSettings& s) { s.allowInlinePlay = allowed; });
}

void WebViewBackend::SetMessageScheme(const std::string& scheme) {
    if (!IsValidScheme(scheme)) {
        Log::Error("[WebView] Not a URL scheme, the message scheme stays as it was: " + scheme);
        return;
    }
    // Stored in lower case, as the settings require: "Curova-Test" becomes "curova-test".
    std::string lower = scheme;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    Detail::WebViewWorld::Current().ChangeSettings([&](WebViewProcessSettings& s) { s.messageScheme = lower; });
}

}  // namespace Engine::Web
