#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ComponentList.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/WorldService.h"
#include "engine/web/IWebViewBackend.h"

namespace Engine {
class World;
}

namespace Engine::Web {
class WebView;
}

namespace Engine::Web::Detail {

// The web views of one world: the backend, the process settings and the frame hook that pumps
// the backend, delivers what it reported and moves the views' transitions, in that order, once a
// frame in the input phase. What a delivery posts waits for the next frame.
class WebViewWorld : public WorldService<WebViewWorld> {
public:
    explicit WebViewWorld(World& world);
    WebViewWorld(const WebViewWorld&) = delete;
    WebViewWorld& operator=(const WebViewWorld&) = delete;

    IWebViewBackend* backend() const { return _backend.get(); }
    void SetBackend(std::unique_ptr<IWebViewBackend> backend);
    const WebViewProcessSettings& settings() const { return _settings; }
    // Changes the settings and hands them to the backend.
    void ChangeSettings(const std::function<void(WebViewProcessSettings&)>& change);

    // Runs `delivery` in the next input phase; a delivery that throws is logged.
    void Post(std::function<void()> delivery);
    // Moves `view`'s transition every frame until it ends.
    void Animate(WebView& view);

private:
    void RunFrame();

    World& _world;
    std::unique_ptr<IWebViewBackend> _backend;
    WebViewProcessSettings _settings;
    std::vector<std::function<void()>> _deliveries;
    std::vector<std::function<void()>> _delivering;  // storage kept between frames
    ComponentList<WebView> _animating;
    FrameHook _hook;
};

}  // namespace Engine::Web::Detail
