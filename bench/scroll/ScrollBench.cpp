// Frames of a dragged carousel: nanoseconds per item and heap allocations per frame, against the
// peer that writes the same motion, wrap-around, scaling and visibility straight into the items.
// The scroll itself allocates nothing per frame; the allocations of both come from the engine
// activating and deactivating the items that cross the visible border.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/common/PairedRun.h"
#include "bench/common/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/EngineDataTypes.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TweenTypes.h"
#include "utils/scroll/BaseScroll.h"
#include "utils/scroll/ScrollTypes.h"

namespace {

using namespace Engine;

constexpr int kItems = 200;
constexpr float kSpacing = 5.f;
constexpr float kFrame = 1.f / 60.f;
constexpr float kHide = 40.f;

template <class Frame>
void RunFrames(benchmark::State& state, const Frame& frame) {
    for (int i = 0; i < 10; ++i) frame();  // warm-up
    const long long before = Bench::HeapAllocations();
    for (auto _ : state) frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::HeapAllocations() - before) / frames;
    state.counters["ns_per_item"] =
        benchmark::Counter(frames * kItems, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A drag that swings back and forth, one move a frame, through the scroll behaviour.
void DraggedScroll(benchmark::State& state) {
    World world;
    RegisterEngineDataTypes(TypeRegistry::Instance());
    Tween::RegisterTweenTypes(TypeRegistry::Instance());
    Scroll::RegisterScrollTypes(TypeRegistry::Instance());
    std::string items;
    for (int i = 0; i < kItems; ++i) {
        items +=
            std::string(i ? "," : "") + R"({"name": "Item", "components": [{"type": "Scroll.ContentView"}]})";
    }
    ObjectLoader::Options options;
    options.source = "bench";
    ObjectLoader::Load(Json::parse(R"({"objects": [{"id": "scroll", "name": "Scroll", "components": [
        {"type": "Scroll.BaseScrollConfiguration", "isScrollInfinite": true, "isScrollSnapping": true,
         "isScrollShouldResizing": true, "_objectMinSizeValue": 0.6, "_objectMaxSizeValue": 1,
         "_clampDragValue": 1, "_hideObjectBorderPosition": 40},
        {"type": "Scroll.Scroll", "_scrollConfiguration": "#scroll", "_rootTransform": "#root"}],
        "children": [{"id": "root", "name": "Root", "children": [)" +
                                   items + "]}]}]}"),
                       options);
    Scroll::BaseScrollBehaviour& behaviour =
        *GameObject::Find("Scroll")->GetComponent<Scroll::BaseScroll>()->scrollBehaviour();
    behaviour.OnBeginScroll({0, 0});
    double time = 0;
    RunFrames(state, [&] {
        time += kFrame;
        behaviour.OnContinueScroll({static_cast<float>(std::sin(time) * 300.0), 0});
        world.loop().Step(kFrame);
    });
}
BENCHMARK(DraggedScroll);

// The peer: the root follows the same drag; each item is wrapped into the cycle, scaled by its
// distance from the centre and shown only within the border.
void DirectWrites(benchmark::State& state) {
    World world;
    Transform& root = GameObject::Create("Root")->transform();
    std::vector<Transform*> items;
    for (int i = 0; i < kItems; ++i) {
        Transform& item = GameObject::Create("Item", &root)->transform();
        item.SetPosition({kSpacing * static_cast<float>(i - kItems / 2), 0, 0});
        items.push_back(&item);
    }
    const float cycle = kSpacing * kItems;
    double time = 0;
    RunFrames(state, [&] {
        time += kFrame;
        root.SetPosition({static_cast<float>(std::sin(time) * 300.0), 0, 0});
        for (Transform* item : items) {
            float x = item->position().x;
            if (x > cycle / 2)
                x -= cycle * std::ceil((x - cycle / 2) / cycle);
            else if (x < -cycle / 2)
                x += cycle * std::ceil((-cycle / 2 - x) / cycle);
            item->SetPosition({x, 0, 0});
            const float size =
                x == 0 ? 1.f : std::fmax(0.6f, std::fmin(1.f, 1.f - std::fabs(x) / kSpacing * 0.6f));
            item->SetLocalScale({size, size, size});
            item->gameObject().SetActive(std::fabs(x) < kHide);
        }
        world.loop().Step(kFrame);
    });
}
BENCHMARK(DirectWrites);

}  // namespace

int main(int argc, char** argv) { return Bench::RunPaired(argc, argv, {{"DraggedScroll", "DirectWrites"}}); }
