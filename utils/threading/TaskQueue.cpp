#include "utils/threading/TaskQueue.h"

#include <deque>
#include <mutex>

#include "engine/async/WorkerPool.h"
#include "engine/core/World.h"

namespace Utils::Threading {

struct TaskQueue::Core {
    struct Entry {
        std::unique_ptr<Detail::QueuedUnit> unit;
        PoolTask<> finished;
    };

    explicit Core(Engine::Async::WorkerPool& workers) : pool(workers) {}

    // Runs the pending units one after another until the queue is empty, or until a unit's task
    // is still pending: its completion then goes on from here, on the thread that completes it.
    // A loop rather than chained continuations, so a long chain does not deepen the stack.
    static void Drain(const std::shared_ptr<Core>& core) {
        while (true) {
            if (core->draining.empty()) {
                std::lock_guard lock(core->mutex);
                if (core->pending.empty()) {
                    core->running = false;
                    return;
                }
                core->draining.swap(core->pending);
            }
            Entry entry = std::move(core->draining.front());
            core->draining.pop_front();
            entry.unit->Run();
            entry.unit.reset();
            const auto& state = entry.finished.state();
            if (state && state->AddContinuation([core] { Drain(core); })) return;
        }
    }

    Engine::Async::WorkerPool& pool;
    std::mutex mutex;
    std::deque<Entry> pending;   // guarded by `mutex`
    bool running = false;        // a Drain is under way (or waits on a unit's task)
    std::deque<Entry> draining;  // taken from `pending` in one go; only the one running Drain uses it
};

TaskQueue::TaskQueue()
    : _core(std::make_shared<Core>(Engine::World::Current().Service<Engine::Async::WorkerPool>())) {}

TaskQueue::~TaskQueue() = default;

void TaskQueue::Push(std::unique_ptr<Detail::QueuedUnit> unit, PoolTask<> finished) {
    bool start = false;
    {
        std::lock_guard lock(_core->mutex);
        _core->pending.push_back({std::move(unit), std::move(finished)});
        start = !std::exchange(_core->running, true);
    }
    if (start) _core->pool.Submit([core = _core] { Core::Drain(core); });
}

}  // namespace Utils::Threading
