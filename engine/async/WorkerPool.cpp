/*
 * Runs queued jobs on a fixed set of threads that share one mutex-guarded queue, a running count
 * and a stop flag.
 */
#include "engine/async/WorkerPool.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine::Async {

WorkerPool::WorkerPool(World& world) : _dispatcher(world.Service<MainThreadDispatcher>()) {
    for (std::size_t i = 0; i < kThreadCount; ++i) _threads.emplace_back([this] { RunWorker(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Wakes all workers, since each must see the flag for the joins to return.
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

// Must not be called from a job: that job counts as running, so the wait would never end.
void WorkerPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && _running == 0; });
}

void WorkerPool::RunWorker() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return;  // stopping, and every queued job has run
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Counted under the same lock as the pop, so WaitIdle cannot see an empty queue while this
        // job is in flight.
        ++_running;
        lock.unlock();
        try {
            job();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        // Frees what the job captured outside the lock, and before the pool can count as idle.
        job = nullptr;
        lock.lock();
        --_running;
        if (_jobs.empty() && _running == 0) _idle.notify_all();
    }
}

}  // namespace Engine::Async
