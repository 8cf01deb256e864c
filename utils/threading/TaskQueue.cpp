#include "utils/threading/TaskQueue.h"

#include <deque>
#include <mutex>

#include "engine/async/WorkerPool.h"
#include "engine/core/World.h"

namespace Utils::Threading {

struct TaskQueue::Core {
    explicit Core(Engine::Async::WorkerPool& workers) : pool(workers) {}

    // Runs the pending units one after another until none is left, or until a unit's task is
    // still pending: its completion then goes on from here, on the thread that completes it.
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
            std::shared_ptr<Detail::QueuedUnit> unit = std::move(core->draining.front());
            core->draining.pop_front();
            unit->Run();
            Detail::PoolTaskStateBase& finished = unit->finished();
            if (!finished.IsCompleted() && finished.AddContinuation([core] { Drain(core); })) return;
        }
    }

    Engine::Async::WorkerPool& pool;
    std::mutex mutex;
    std::deque<std::shared_ptr<Detail::QueuedUnit>> pending;  // guarded by `mutex`
    std::weak_ptr<Detail::QueuedUnit> last;                   // guarded by `mutex`
    bool running = false;  // guarded by `mutex`: a Drain is under way, or waits on a unit's task
    std::deque<std::shared_ptr<Detail::QueuedUnit>> draining;  // only the one running Drain uses it
};

TaskQueue::TaskQueue()
    : _core(std::make_shared<Core>(Engine::World::Current().Service<Engine::Async::WorkerPool>())) {}

TaskQueue::~TaskQueue() = default;

void TaskQueue::Push(std::shared_ptr<Detail::QueuedUnit> unit) {
    enum class Start { Queued, Here, OnWorker } start = Start::Queued;
    {
        std::lock_guard lock(_core->mutex);
        // While nothing runs, the last unit has finished: its task is known when someone holds it.
        if (!_core->running) start = _core->last.expired() ? Start::OnWorker : Start::Here;
        _core->running = true;
        _core->last = unit;
        _core->pending.push_back(std::move(unit));
    }
    if (start == Start::Here) {
        Core::Drain(_core);
    } else if (start == Start::OnWorker) {
        _core->pool.Submit([core = _core] { Core::Drain(core); });
    }
}

}  // namespace Utils::Threading
