/*
 * Makes the placement page's web view and shows, hides and messages it. CreateWebView stores the
 * view that the other calls use; while there is none, they return completed tasks instead of
 * failing. The engine reports the end of a transition or script through a callback, and each
 * callback holds a copy of a completion source that completes the task the caller was given.
 */
#include "services/web/WebViewHelper.h"

#include <exception>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebView.h"
#include "engine/web/WebViewBackend.h"
#include "services/web/WebViewConfig.h"
#include "services/web/WebViewMessage.h"

namespace External::WV::WebView {

using Engine::Async::Task;
using Engine::Async::TaskCompletionSource;
using Engine::Web::ScriptResult;
using Engine::Web::WebViewBackend;

// These settings belong to the backend as a whole and not to one view, so no view is needed yet.
void WebViewHelper::Init() {
    if (_webViewConfig.IsDebug()) {
        WebViewBackend::SetWebContentsDebuggingEnabled(true);
        WebViewBackend::SetLogLevel(Engine::Web::WebViewLogLevel::Verbose);
    }
    WebViewBackend::SetAllowAutoPlay(true);
    WebViewBackend::SetAllowInlinePlay(true);
}

Engine::Web::WebView* WebViewHelper::CreateWebView() {
    Engine::Web::WebView* view = _webViewConfig.WebViewTemplate().Instantiate();
    // On this path _view keeps its former value.
    if (view == nullptr) {
        Engine::Log::Error("[WebViewHelper] The web view template is missing or carries no WebView");
        return nullptr;
    }
    view->SetContentInsetAdjustment(false);
    view->SetFrame(Engine::Rect(0.f, 0.f, static_cast<float>(Engine::Screen::width()),
                                static_cast<float>(Engine::Screen::height())));
    view->SetCalloutEnabled(false);
    view->SetDragInteractionEnabled(false);
    view->SetZoomEnabled(false);
    view->CleanCache();
    // Without this, loading another scene would destroy the view along with the scene it was made
    // in.
    Engine::DontDestroyOnLoad(view->gameObject());
    _view = view;
    return view;
}

Task<> WebViewHelper::Show() {
    Engine::Web::WebView* view = _view.Get();
    if (view == nullptr) {
        Engine::Log::Warning("[WebViewHelper] Failed to show view: view is null");
        return {};
    }
    Engine::Log::Info("[WebViewHelper] Show view " + view->url());
    TaskCompletionSource<> ended;
    // The copy of `ended` in the callback shares its state with the returned task, so the task can
    // still complete after this method has returned.
    view->Show(_webViewConfig.Fade(), _webViewConfig.TransitionEdge(), _webViewConfig.TransitionDuration(),
               [ended]() mutable { ended.TrySetResult(); });
    return ended.task();
}

Task<> WebViewHelper::Hide() {
    Engine::Web::WebView* view = _view.Get();
    // Without a view this completes at once and, unlike Show, logs nothing.
    if (view == nullptr) return {};
    TaskCompletionSource<> ended;
    view->Hide(_webViewConfig.Fade(), _webViewConfig.TransitionEdge(), _webViewConfig.TransitionDuration(),
               [ended]() mutable { ended.TrySetResult(); });
    return ended.task();
}

Task<ScriptResult> WebViewHelper::SendMessageToWebViewAsync(const Messaging::WebViewMessage& message) {
    Engine::Web::WebView* view = _view.Get();
    if (view == nullptr) return Task<ScriptResult>::FromResult(ScriptResult{});
    // Copied out of the message because the callback may run after the message is gone.
    const std::string eventName = message.eventName().value_or("");
    Engine::Log::Info("[WebViewHelper] Start sending message to view: key='" + eventName + "'");
    std::string json;
    try {
        json = message.ToJson();
    } catch (...) {
        // The failure travels in the task, so the caller meets it when reading the result and not
        // at the call, and no script runs.
        return Task<ScriptResult>::FromException(std::current_exception());
    }
    TaskCompletionSource<ScriptResult> finished;
    view->EvaluateJavaScript(SignalScript(json), [finished, eventName](const ScriptResult& result) mutable {
        Engine::Log::Info("[WebViewHelper] Sent message to view: key='" + eventName + "'");
        // A script that failed also completes the task normally; its error is in the result.
        finished.TrySetResult(result);
    });
    return finished.task();
}

std::string WebViewHelper::SignalScript(std::string_view json) {
    std::string script = "eventFn('signal','";
    // The 8 leaves room for the three closing characters and a few escapes; with more escapes the
    // string just grows.
    script.reserve(script.size() + json.size() + 8);
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\\') {
            // The script literal takes one level of backslashes away, so the JSON's own are
            // doubled: \" is sent as \\" and reads back as \".
            script += "\\\\";
        } else if (c == '\'') {
            script += "\\'";
        } else if (c == '\n') {
            script += "\\n";
        } else if (c == '\r') {
            script += "\\r";
        } else if (json.substr(i, 3) == "\xE2\x80\xA8") {
            script += "\\u2028";
            // The separator is three bytes in UTF-8. Two are skipped here and the loop's own step
            // passes the third, so none is copied a second time.
            i += 2;
        } else if (json.substr(i, 3) == "\xE2\x80\xA9") {
            script += "\\u2029";
            i += 2;
        } else {
            script += c;
        }
    }
    script += "');";
    return script;
}

}  // namespace External::WV::WebView
