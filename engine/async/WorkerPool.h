#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace Engine {
class World;
}

namespace Engine::Async {

// A small pool of worker threads, the only threads of the engine's asynchronous work (the file
// storage's task queue runs on it). Results come back to the main thread through the world's
// MainThreadDispatcher. A per-world service; ending the world runs the jobs still queued, then
// joins the threads.
class WorkerPool {
public:
    static constexpr std::size_t kThreadCount = 2;

    explicit WorkerPool(World& world);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs `job` on a worker thread, in submission order with the other jobs (two may run at
    // once). Any thread. A job that throws is logged.
    void Submit(std::function<void()> job);

    // Runs `work` on a worker; the task completes on the main thread, at the dispatcher's next
    // drain, with the result or the exception of `work`. Main thread. `work` must not touch
    // main-thread objects (tasks, completion sources, engine objects); a token's
    // IsCancellationRequested may be read. `work` itself is released on the main thread.
    template <class Work>
    Task<std::invoke_result_t<Work>> RunAsync(Work work);

    // Blocks until every job submitted so far has finished (tests, shutdown).
    void WaitIdle();

    MainThreadDispatcher& dispatcher() { return _dispatcher; }

private:
    void RunWorker();

    MainThreadDispatcher& _dispatcher;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    std::size_t _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

template <class Work>
Task<std::invoke_result_t<Work>> WorkerPool::RunAsync(Work work) {
    using Result = std::invoke_result_t<Work>;
    // The completion source and `work` stay on the main thread: the worker runs `work`, fills in
    // the outcome and moves the hand-off to the dispatcher, which completes and frees it there
    // (so what `work` holds, such as the last reference to a linked token, is released there).
    struct Handoff {
        explicit Handoff(Work unit) : work(std::move(unit)) {}
        Work work;
        TaskCompletionSource<Result> source;
        std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> value{};
        std::exception_ptr error;
    };
    auto handoff = std::make_shared<Handoff>(std::move(work));
    Task<Result> task = handoff->source.task();
    Submit([this, handoff = std::move(handoff)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                handoff->work();
            } else {
                handoff->value.emplace(handoff->work());
            }
        } catch (...) {
            handoff->error = std::current_exception();
        }
        _dispatcher.Post([handoff = std::move(handoff)] {
            if (handoff->error) {
                handoff->source.TrySetException(handoff->error);
            } else if constexpr (std::is_void_v<Result>) {
                handoff->source.TrySetResult();
            } else {
                handoff->source.TrySetResult(std::move(*handoff->value));
            }
        });
    });
    return task;
}

}  // namespace Engine::Async
