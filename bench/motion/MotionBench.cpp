// Frames of the gameplay framework's per-frame motion: 1,000 drifting objects (DirectionMover, a
// coroutine that waits for the end of every frame) and 1,000 followers (OptimizedSmoothDisplacement,
// a routine). Reports nanoseconds per object and heap allocations per frame (target: none), and the
// ratio to the peers: the same motions written directly into the transforms by one loop per frame.
//   bench_motion --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "bench/common/AllocationCounter.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineDataTypes.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectLoader.h"
#include "engine/data/TypeRegistry.h"
#include "gameplay/transform/DirectionMover.h"
#include "gameplay/transform/OptimizedSmoothDisplacement.h"
#include "gameplay/transform/TransformTypes.h"

namespace {

using namespace Engine;
using CoreFramework::TransformModule::PositionDisplacement::DirectionMover;
using CoreFramework::TransformModule::PositionDisplacement::OptimizedSmoothDisplacement;

constexpr int kObjects = 1000;
constexpr float kFrame = 1.f / 60.f;

// Runs frames until the benchmark stops and reports time per object and allocations per frame.
template <class Frame>
void RunFrames(benchmark::State& state, const Frame& frame) {
    for (int i = 0; i < 10; ++i) frame();  // warm-up: queues and lists reach their size
    const long long before = Bench::HeapAllocations();
    for (auto _ : state) frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::HeapAllocations() - before) / frames;
    state.counters["ns_per_object"] =
        benchmark::Counter(frames * kObjects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The movers read their direction and speed from one shared asset, as content gives it.
void BM_DirectionMovers(benchmark::State& state) {
    const std::filesystem::path content = std::filesystem::temp_directory_path() / "curova_bench_motion";
    std::filesystem::create_directories(content);
    FileSystem::WriteAtomically(
        content / "drift.asset.json",
        R"({"$type": "CoreFramework.TransformModule.PositionDisplacement.Datas.MovementData"})");
    const std::filesystem::path previousRoot = Assets::ContentRoot();
    Assets::SetContentRoot(content);
    RegisterEngineDataTypes(TypeRegistry::Instance());
    CoreFramework::TransformModule::RegisterTransformTypes(TypeRegistry::Instance());
    {
        World world;
        Json objects = Json::array();
        for (int i = 0; i < kObjects; ++i) {
            objects.push_back(
                {{"name", "boat"},
                 {"components",
                  Json::array({{{"type", "CoreFramework.TransformModule.PositionDisplacement.DirectionMover"},
                                {"_movementData", "drift.asset.json"}}})}});
        }
        ObjectLoader::Options options;
        options.source = "bench";
        for (GameObject* boat : ObjectLoader::Load(Json{{"objects", objects}}, options)) {
            boat->GetComponent<DirectionMover>()->Begin();
        }
        RunFrames(state, [&] { world.loop().Step(kFrame); });
    }
    Assets::SetContentRoot(previousRoot);
    std::filesystem::remove_all(content);
}
BENCHMARK(BM_DirectionMovers)->Unit(benchmark::kMicrosecond);

void BM_Followers(benchmark::State& state) {
    World world;
    for (int i = 0; i < kObjects; ++i) {
        GameObject::Create("piece")->AddComponent<OptimizedSmoothDisplacement>()->BeginMove(
            {static_cast<float>(i), 5.f});
    }
    RunFrames(state, [&] { world.loop().Step(kFrame); });
}
BENCHMARK(BM_Followers)->Unit(benchmark::kMicrosecond);

// The peers: each motion written straight into the transforms by one loop per frame.
void BM_PeerDriftLoop(benchmark::State& state) {
    World world;
    std::vector<Transform*> boats;
    for (int i = 0; i < kObjects; ++i) boats.push_back(&GameObject::Create("boat")->transform());
    RunFrames(state, [&] {
        world.loop().Step(kFrame);
        for (Transform* boat : boats) boat->Translate({5.f * kFrame, 0, 0});
    });
}
BENCHMARK(BM_PeerDriftLoop)->Unit(benchmark::kMicrosecond);

void BM_PeerFollowLoop(benchmark::State& state) {
    World world;
    std::vector<Transform*> pieces;
    for (int i = 0; i < kObjects; ++i) pieces.push_back(&GameObject::Create("piece")->transform());
    RunFrames(state, [&] {
        world.loop().Step(kFrame);
        const float share = std::clamp(5.f * kFrame, 0.f, 1.f);
        for (int i = 0; i < kObjects; ++i) {
            const Vector3 p = pieces[i]->position();
            pieces[i]->SetPosition(
                {p.x + (static_cast<float>(i) - p.x) * share, p.y + (5.f - p.y) * share, 0});
        }
    });
}
BENCHMARK(BM_PeerFollowLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
