// TaskQueue throughput: 10,000 small units enqueued back to back from the main thread, then
// waited for. Reports the time per unit, and the ratio to a plain serial executor (one thread
// draining a mutex-guarded deque of std::function) doing the same work in the same run. Wall
// time swings when the machine is busy, so each side also reports what does not: heap
// allocations per unit, and CPU time per unit over all the process's threads (time spent
// waiting for a core is not in it).
//   bench_threading --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <ctime>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "bench/common/AllocationCounter.h"
#include "bench/common/PairedRun.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/World.h"
#include "utils/threading/TaskQueue.h"

namespace {

constexpr int kUnits = 10000;

// The peer: one dedicated thread runs the queued functions in order.
class PlainSerialExecutor {
public:
    PlainSerialExecutor() : _thread([this] { Run(); }) {}
    ~PlainSerialExecutor() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }
    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _work.push_back(std::move(work));
        }
        _wake.notify_one();
    }
    void WaitIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _work.empty() && !_busy; });
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || !_work.empty(); });
            if (_work.empty()) return;
            std::function<void()> work = std::move(_work.front());
            _work.pop_front();
            _busy = true;
            lock.unlock();
            work();
            lock.lock();
            _busy = false;
            if (_work.empty()) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _work;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Taken when the timed loop begins; Report gives the costs per unit since then.
class UnitCosts {
public:
    UnitCosts() : _allocations(Bench::HeapAllocations()), _cpuSeconds(ProcessCpuSeconds()) {}

    void Report(benchmark::State& state) const {
        const double units = static_cast<double>(state.iterations()) * kUnits;
        state.counters["ns_per_unit"] =
            benchmark::Counter(units, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["allocs_per_unit"] = static_cast<double>(Bench::HeapAllocations() - _allocations) / units;
        state.counters["cpu_ns_per_unit"] = (ProcessCpuSeconds() - _cpuSeconds) * 1e9 / units;
    }

private:
    long long _allocations;
    double _cpuSeconds;
};

void BM_TaskQueue(benchmark::State& state) {
    Engine::World world;
    Engine::Async::WorkerPool& pool = world.Service<Engine::Async::WorkerPool>();
    Utils::Threading::TaskQueue queue;
    long sum = 0;
    const UnitCosts costs;
    for (auto _ : state) {
        for (int i = 0; i < kUnits; ++i) queue.Enqueue([&sum, i] { sum += i; });
        pool.WaitIdle();
    }
    benchmark::DoNotOptimize(sum);
    costs.Report(state);
}

void BM_PlainSerialExecutor(benchmark::State& state) {
    PlainSerialExecutor executor;
    long sum = 0;
    const UnitCosts costs;
    for (auto _ : state) {
        for (int i = 0; i < kUnits; ++i) executor.Post([&sum, i] { sum += i; });
        executor.WaitIdle();
    }
    benchmark::DoNotOptimize(sum);
    costs.Report(state);
}

BENCHMARK(BM_TaskQueue)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainSerialExecutor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return Bench::RunPaired(argc, argv, {{"BM_TaskQueue/real_time", "BM_PlainSerialExecutor/real_time"}}); }
