#include "services/web/desktop/MockWebViewHelper.h"

#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "services/network/Detail/LogMasking.h"
#include "services/web/WebViewMessage.h"
#include "services/web/desktop/MockWebViewConfig.h"
#include "services/web/desktop/MockWebViewWindow.h"

namespace External::WV::Mock {

using Engine::Async::Task;
using Engine::Web::ScriptResult;

void MockWebViewHelper::Init() { Engine::Log::Info("[MockWebViewHelper] Init"); }

Engine::Web::WebView* MockWebViewHelper::CreateWebView() {
    MockWebViewWindow* window = _webViewConfig.Window().Instantiate();
    const char* missing = window == nullptr                       ? "a window with a MockWebViewWindow"
                          : window->Close() == nullptr            ? "the window's Close button"
                          : window->PlacementLabel() == nullptr   ? "the window's placement label"
                                                                  : nullptr;
    if (missing != nullptr) {
        // Without all three the person at the desk could not see or end a placement: no window.
        Engine::Log::Error(std::string("[MockWebViewHelper] The desktop configuration lacks ") + missing +
                           "; placements run without a window");
        if (window != nullptr) Engine::World::Current().Destroy(&window->gameObject());
        return nullptr;
    }
    _view = window;
    Engine::DontDestroyOnLoad(window->gameObject());
    window->Close()->onClick().AddListener(Engine::Listener<>::Of(this, &MockWebViewHelper::OnClosePressed));
    window->HideWindow();
    Engine::Log::Info("[MockWebViewHelper] Creating mock web view instance");
    return nullptr;
}

void MockWebViewHelper::OnClosePressed() { _sendMessageToClient.Invoke("close", ""); }

Task<> MockWebViewHelper::Show() {
    if (!_view) {
        Engine::Log::Warning("[MockWebViewHelper] Failed to show view: view is null");
        return {};
    }
    return SetShown(true);
}

Task<> MockWebViewHelper::Hide() {
    if (!_view) return {};
    return SetShown(false);
}

Task<> MockWebViewHelper::SetShown(bool shown) {
    co_await Engine::Async::Delay(Delay);
    if (MockWebViewWindow* window = _view.Get()) {
        if (shown) {
            window->ShowWindow();
        } else {
            window->HideWindow();
        }
    }
}

Task<ScriptResult> MockWebViewHelper::SendMessageToWebViewAsync(const Messaging::WebViewMessage& message) {
    if (!_view) co_return ScriptResult{};
    const std::string eventName = message.eventName().value_or("");
    // The data snapshot carries the sign-in token: every "AJWT" member is masked.
    const std::string payload = message.payload().is_null() ? "" : Runtime::Network::Detail::MaskSecrets(message.payload().dump());
    Engine::Log::Info("[MockWebViewHelper] Start sending message to view: key='" + eventName + "' payload='" + payload + "'");
    co_await Engine::Async::Delay(Delay);
    Engine::Log::Info("[MockWebViewHelper] Sent message to view: key='" + eventName + "'");
    co_return ScriptResult{};
}

void MockWebViewHelper::SetPlacement(const std::string& name) {
    if (MockWebViewWindow* window = _view.Get()) window->SetPlacementName(name);
}

}  // namespace External::WV::Mock
