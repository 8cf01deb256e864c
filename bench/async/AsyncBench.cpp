// Waiters of engine/async on the frame loop: 10,000 coroutines that wait in a loop, stepped one
// frame per iteration. Reports the time per waiter and the heap allocations per frame (target:
// none in the steady state), and the ratio to a plain timer queue of std::function callbacks in a
// std::priority_queue doing the same work in the same run.
//   bench_async --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <queue>
#include <vector>

#include "bench/common/PairedRun.h"
#include "bench/common/AllocationCounter.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/World.h"

namespace {

using namespace Engine;
using namespace Engine::Async;

constexpr int kWaiters = 10000;
constexpr float kFrame = 1.f / 60.f;

// Waits 1 to 8 frames, again and again; about a fifth of the waiters resume each frame.
Task<> DelayLoop(int index, long* resumes) {
    const float seconds = static_cast<float>(index % 8 + 1) * kFrame;
    while (true) {
        co_await Delay(seconds);
        ++*resumes;
    }
}

// Every waiter resumes every frame.
Task<> NextFrameLoop(long* resumes) {
    while (true) {
        co_await NextFrame();
        ++*resumes;
    }
}

// Steps frames until queues and heaps are at their full size, then measures one frame per
// iteration: time per waiter, resumptions and heap allocations per frame.
template <class Step>
void Measure(benchmark::State& state, long& resumes, const Step& step) {
    for (int i = 0; i < 16; ++i) step();
    resumes = 0;
    const long long allocationsBefore = Bench::HeapAllocations();
    for (auto _ : state) step();
    const double frames = static_cast<double>(state.iterations());
    state.counters["ns_per_waiter"] =
        benchmark::Counter(frames * kWaiters, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["resumes_per_frame"] = static_cast<double>(resumes) / frames;
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::HeapAllocations() - allocationsBefore) / frames;
}

template <class Start>
void RunWaiters(benchmark::State& state, Start start) {
    World world;
    long resumes = 0;
    for (int i = 0; i < kWaiters; ++i) start(i, &resumes).Forget();
    Measure(state, resumes, [&world] { world.loop().Step(kFrame); });
}

void BM_PendingDelays(benchmark::State& state) {
    RunWaiters(state, [](int i, long* resumes) { return DelayLoop(i, resumes); });
}
BENCHMARK(BM_PendingDelays)->Unit(benchmark::kMicrosecond);

void BM_NextFrameWaiters(benchmark::State& state) {
    RunWaiters(state, [](int, long* resumes) { return NextFrameLoop(resumes); });
}
BENCHMARK(BM_NextFrameWaiters)->Unit(benchmark::kMicrosecond);

// The peer: a timer queue of callbacks that re-arm themselves, driven by the same frame count.
struct Timer {
    double deadline;
    long sequence;
    std::function<void()> callback;
    bool operator>(const Timer& other) const {
        return deadline > other.deadline || (deadline == other.deadline && sequence > other.sequence);
    }
};

void BM_PeerCallbackTimerQueue(benchmark::State& state) {
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers;
    double now = 0;
    long sequence = 0;
    long resumes = 0;
    std::function<void(int)> arm = [&](int index) {
        const double seconds = static_cast<double>(index % 8 + 1) * kFrame;
        timers.push(Timer{now + seconds, ++sequence, [&arm, &resumes, index] {
                              ++resumes;
                              arm(index);
                          }});
    };
    for (int i = 0; i < kWaiters; ++i) arm(i);
    auto step = [&] {
        now += kFrame;
        while (!timers.empty() && timers.top().deadline <= now + 1e-6) {
            std::function<void()> callback = timers.top().callback;
            timers.pop();
            callback();
        }
    };
    Measure(state, resumes, step);
}
BENCHMARK(BM_PeerCallbackTimerQueue)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return Bench::RunPaired(argc, argv, {{"BM_PendingDelays", "BM_PeerCallbackTimerQueue"}}); }
