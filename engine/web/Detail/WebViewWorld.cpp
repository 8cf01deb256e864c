/*
 * Runs a world's web views from one hook in the input phase. Each frame pumps the backend, then
 * runs the queued deliveries, then advances the animating views. Settings are kept here, so a
 * backend set later still receives them.
 */
#include "engine/web/Detail/WebViewWorld.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/web/WebView.h"

namespace Engine::Web::Detail {

WebViewWorld::WebViewWorld(World& world)
    : _world(world), _hook(world.loop().Hook(FramePhase::Input, [this] { RunFrame(); }, 200)) {}

void WebViewWorld::SetBackend(std::unique_ptr<IWebViewBackend> backend) {
    _backend = std::move(backend);
    if (_backend) _backend->ApplySettings(_settings);
}

void WebViewWorld::ChangeSettings(const std::function<void(WebViewProcessSettings&)>& change) {
    change(_settings);
    if (_backend) _backend->ApplySettings(_settings);
}

void WebViewWorld::Post(std::function<void()> delivery) { _deliveries.push_back(std::move(delivery)); }

void WebViewWorld::Animate(WebView& view) { _animating.Add(view, view._animationSlot); }

void WebViewWorld::RunFrame() {
    if (_backend) {
        try {
            _backend->Pump();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    // Swapping after the pump runs what it posted in this same frame, and lets a delivery post
    // more without disturbing the loop over this list.
    _delivering.swap(_deliveries);
    for (std::function<void()>& delivery : _delivering) {
        try {
            delivery();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    _delivering.clear();
    const float deltaTime = _world.loop().time().unscaledDeltaTime;
    _animating.ForEach([deltaTime](WebView& view) {
        if (!view.IsDestroyRequested()) view.AdvanceTransition(deltaTime);
    });
    // Views leave the list after the loop, once their transition is gone or their destruction is
    // requested.
    _animating.RemoveIf([](const WebView& view) { return view.IsDestroyRequested() || !view._transition.has_value(); });
}

}  // namespace Engine::Web::Detail
