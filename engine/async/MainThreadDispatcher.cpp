#include "engine/async/MainThreadDispatcher.h"

#include <exception>

#include "engine/async/Detail/TaskState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine::Async {

namespace {
constexpr int kDrainOrder = -100;  // before the scheduler's update-timing pass
}

MainThreadDispatcher::MainThreadDispatcher(World& world) {
    _hook = world.loop().Hook(
        FramePhase::AfterUpdate, [this] { Drain(); }, kDrainOrder);
}

MainThreadDispatcher::~MainThreadDispatcher() {
    // Dropped work may hold completion sources; nobody is resumed from a world that ends.
    ++Detail::TearDownDepth();
    std::lock_guard lock(_mutex);
    _queue.clear();
    --Detail::TearDownDepth();
}

void MainThreadDispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
    {
        std::lock_guard lock(_mutex);
        _draining.swap(_queue);
    }
    for (auto& work : _draining) {
        try {
            work();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    _draining.clear();
}

}  // namespace Engine::Async
