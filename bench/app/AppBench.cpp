// The game as the executable starts it, headless on the null backend: the first scene, then the
// menu it leads to, left alone. One iteration is one steady frame of that title screen: time per
// frame, heap allocations per frame (goal: none) and draw calls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/composition/ContentTypes.h"
#include "bench/common/AllocationCounter.h"
#include "bench/common/PairedRun.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/BuildSettings.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace Engine;

constexpr float kFrame = 1.f / 60.f;
// Long enough for the first scene to hand over to the menu and the menu to settle.
constexpr int kSettleFrames = 900;

void TitleScreen(benchmark::State& state) {
    World world;
    NullRenderBackend backend;
    backend.SetKeepDraws(false);
    RenderSystem::Current().SetBackend(&backend);
    const auto settings = BuildSettings::Load();
    if (!settings || !SceneManager::LoadSceneNow(settings->firstScene)) {
        state.SkipWithError("the first scene did not load");
        return;
    }
    world.loop().StepFrames(kSettleFrames, kFrame);
    state.SetLabel(world.activeScene().name());
    const long long before = Bench::HeapAllocations();
    for (auto _ : state) world.loop().Step(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::HeapAllocations() - before) / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = backend.lastFrame().drawCalls;
    RenderSystem::Current().SetBackend(nullptr);
}
BENCHMARK(TitleScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "curova-bench-app";
    Application::SetDataFolders(data / "data", data / "cache");
    Assets::SetContentRoot(CUROVA_CONTENT_DIR);
    Curova::RegisterContentTypes(TypeRegistry::Instance());
    SdlPlatform platform;  // the PNG and font loaders, and the default font
    Screen::SetSize(1920, 1080);
    SortingLayer::LoadFromBuildSettings();
    return Bench::RunPaired(argc, argv);
}
