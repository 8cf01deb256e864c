// Frames of live tweens: nanoseconds per tween and heap allocations per frame, against the same
// motion written directly (the peer: what the tweens do, without the tween engine).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench/common/AllocationCounter.h"
#include "bench/common/PairedRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

using namespace Engine;
using namespace Engine::Tween;

constexpr int kTweens = 1000;
constexpr float kFrame = 1.f / 60.f;

std::vector<Transform*> MakeTransforms(int count) {
    std::vector<Transform*> transforms;
    for (int i = 0; i < count; ++i) transforms.push_back(&GameObject::Create("moved")->transform());
    return transforms;
}

// Runs frames until the benchmark stops and reports time per item and allocations per frame.
template <class Frame>
void RunFrames(benchmark::State& state, int items, const Frame& frame) {
    for (int i = 0; i < 10; ++i) frame();  // warm-up: pools and lists reach their size
    const long long before = Bench::HeapAllocations();
    for (auto _ : state) frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::HeapAllocations() - before) / frames;
    state.counters["ns_per_item"] =
        benchmark::Counter(frames * items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 1,000 endless yoyo moves, each frame.
void LiveTweens(benchmark::State& state) {
    World world;
    std::vector<Transform*> transforms = MakeTransforms(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        LocalMove(*transforms[i], {static_cast<float>(i), 5.f, 0.f}, 1.f + 0.001f * i)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    RunFrames(state, kTweens, [&] { world.loop().Step(kFrame); });
}
BENCHMARK(LiveTweens);

// The peer: the same eased yoyo motion written straight into the transforms.
void DirectWrites(benchmark::State& state) {
    World world;
    std::vector<Transform*> transforms = MakeTransforms(kTweens);
    double time = 0;
    RunFrames(state, kTweens, [&] {
        world.loop().Step(kFrame);
        time += kFrame;
        for (int i = 0; i < kTweens; ++i) {
            const double duration = 1.0 + 0.001 * i;
            const double loops = time / duration;
            const int loop = static_cast<int>(loops);
            float t = static_cast<float>(loops - loop);
            if (loop % 2 == 1) t = 1.f - t;
            const float eased = EvaluateEase(Ease::InOutSine, t);
            transforms[i]->SetLocalPosition(
                Vector3::LerpUnclamped(Vector3::zero, {static_cast<float>(i), 5.f, 0.f}, eased));
        }
    });
}
BENCHMARK(DirectWrites);

// 1,000 tweens live at any time, 50 ending and 50 made each frame, with a completion callback.
void ChurningTweens(benchmark::State& state) {
    World world;
    std::vector<Transform*> transforms = MakeTransforms(kTweens);
    int completed = 0;
    int next = 0;
    auto start = [&] {
        Transform& t = *transforms[next++ % kTweens];
        LocalMove(t, t.localPosition() + Vector3::one, 20 * kFrame).OnComplete([&completed] { ++completed; });
    };
    for (int i = 0; i < kTweens; ++i) {
        start();
        if (i % 50 == 49) world.loop().Step(kFrame);
    }
    RunFrames(state, kTweens, [&] {
        for (int i = 0; i < 50; ++i) start();
        world.loop().Step(kFrame);
    });
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(ChurningTweens);

// 100 looping sequences of 10 moves each (1,000 items).
void LiveSequences(benchmark::State& state) {
    World world;
    std::vector<Transform*> transforms = MakeTransforms(kTweens / 10);
    for (Transform* t : transforms) {
        Sequence sequence = NewSequence();
        for (int k = 0; k < 10; ++k) sequence.Append(LocalMove(*t, {static_cast<float>(k), 1.f, 0.f}, 0.1f));
        sequence.SetLoops(-1, LoopType::Restart);
    }
    RunFrames(state, kTweens, [&] { world.loop().Step(kFrame); });
}
BENCHMARK(LiveSequences);

}  // namespace

int main(int argc, char** argv) { return Bench::RunPaired(argc, argv, {{"LiveTweens", "DirectWrites", 2.0}, {"ChurningTweens", "DirectWrites"}, {"LiveSequences", "DirectWrites"}}); }
