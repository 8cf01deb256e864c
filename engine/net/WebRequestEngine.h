#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/WorldService.h"

namespace Engine {
class World;
}

namespace Engine::Net {

class WebRequest;

// The world's transfers over one libcurl multi handle, advanced without blocking at the start of
// every frame (FramePhase::Input); completion callbacks run there.
class WebRequestEngine : public WorldService<WebRequestEngine> {
public:
    explicit WebRequestEngine(World& world);
    ~WebRequestEngine();  // aborts what is still in flight, without completion callbacks
    WebRequestEngine(const WebRequestEngine&) = delete;
    WebRequestEngine& operator=(const WebRequestEngine&) = delete;

    // Advances every transfer and finishes those that ended.
    void Poll();
    // Blocks until a transfer's socket is ready or `milliseconds` pass; for headless loops and
    // tests that have nothing else to do between frames.
    void WaitForActivity(int milliseconds);
    std::size_t inFlight() const { return _requests.size(); }

private:
    friend class WebRequest;
    void Start(WebRequest& request);
    // Holds a request that must not be sent, to end it at the next poll like any other.
    void Refuse(WebRequest& request);
    void Remove(WebRequest& request);
    void Complete(WebRequest& request, int code);

    void* _multi = nullptr;
    std::vector<WebRequest*> _requests;
    FrameHook _hook;
};

}  // namespace Engine::Net
