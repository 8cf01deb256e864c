#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/FrameLoop.h"

namespace Engine {
class World;
}

namespace Engine::Async {

// Hands work from any thread to the main thread: what is posted runs on the main thread at the
// next drain, in posting order. The frame loop drains it once per frame, at the start of
// FramePhase::AfterUpdate (before the update-timing waits resume). A per-world service; work
// still queued when the world ends is dropped without running.
class MainThreadDispatcher {
public:
    explicit MainThreadDispatcher(World& world);
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    // Any thread.
    void Post(std::function<void()> work);
    // Runs what was posted before this call (main thread). Work that throws is logged.
    void Drain();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
    std::vector<std::function<void()>> _draining;
    FrameHook _hook;
};

}  // namespace Engine::Async
