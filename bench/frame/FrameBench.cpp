// A whole frame of a busy scene, as the game runs it: 2,000 sprites of four pictures, 3 canvases
// with 500 images and texts (one panel of each in a layout group), 200 live tweens and 100
// physics bodies at rest on a floor. Measured three ways from the same scene file:
//   WholeFrame      one frame headless on the null backend: time per frame (goal: under 1 ms),
//                   heap allocations per frame (goal: none) and draw calls per frame;
//   LoadScene       parsing the file and instantiating its objects, time per object;
//   SdlSubmission   one frame drawn through SDL's offscreen software renderer, with its draw
//                   calls (the rasterising is SDL's and dominates the time).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/AllocationCounter.h"
#include "bench/common/PairedRun.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineDataTypes.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UITypes.h"

namespace {

using namespace Engine;

constexpr float kFrame = 1.f / 60.f;
constexpr int kSprites = 2000;
constexpr int kCanvases = 3;
constexpr int kImagesPerCanvas = 134;  // with the texts: 500 UI graphics in all
constexpr int kTextsPerCanvas = 33;
constexpr int kTweens = 200;
constexpr int kBodies = 100;
const char* const kPictures[] = {"sprites/patients/dog.png", "sprites/patients/cat.png", "sprites/patients/fox.png",
                                 "sprites/patients/panda.png"};

std::string Number(float value) { return std::to_string(value); }

// Sprite `i` of `count`: a grid of the four pictures, each quarter of them one picture and one order.
std::string SpriteObject(int i, int count) {
    const float x = static_cast<float>(i % 50) * 0.36f - 9.f, y = static_cast<float>(i / 50 % 40) * 0.25f - 5.f;
    return R"({"name": "Sprite", "transform": {"position": [)" + Number(x) + ", " + Number(y) +
           R"(, 0], "scale": [0.1, 0.1, 1]}, "components": [{"type": "Engine.SpriteRenderer", "sprite": ")" +
           kPictures[i * 4 / count] + R"(", "sortingOrder": )" + std::to_string(i * 4 / count) + "}]}";
}

std::string BodyObject(int i) {
    const float x = static_cast<float>(i % 20) * 0.6f - 6.f, y = static_cast<float>(i / 20) * 0.6f - 3.f;
    return R"({"name": "Body", "transform": {"position": [)" + Number(x) + ", " + Number(y) +
           R"(, 0]}, "components": [{"type": "Engine.Physics2D.Rigidbody2D"},
              {"type": "Engine.Physics2D.BoxCollider2D", "_size": [0.5, 0.5]}]})";
}

std::string CanvasObject(int c) {
    std::string children;
    for (int i = 0; i < kImagesPerCanvas; ++i) {
        const float x = static_cast<float>(i % 12) * 60.f - 330.f, y = static_cast<float>(i / 12) * 60.f - 300.f;
        children += R"({"name": "Image", "rect": {"sizeDelta": [50, 50], "anchoredPosition": [)" + Number(x) + ", " +
                    Number(y) + R"(]}, "components": [{"type": "Engine.UI.Image", "sprite": "sprites/ui/button_back.png"}]},)";
    }
    std::string texts;
    for (int i = 0; i < kTextsPerCanvas; ++i) {
        texts += std::string(i ? "," : "") + R"({"name": "Label", "rect": {"sizeDelta": [300, 30]}, "components": [
            {"type": "Engine.UI.Text", "text": "Label )" + std::to_string(i) + R"(", "fontSize": 20}]})";
    }
    return R"({"name": "Canvas", "rect": {"sizeDelta": [1920, 1080]}, "components": [
        {"type": "Engine.UI.Canvas", "sortingOrder": )" + std::to_string(c) + R"(},
        {"type": "Engine.UI.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]}],
      "children": [)" + children + R"({"name": "Panel", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 1], "sizeDelta": [320, 0]},
        "components": [{"type": "Engine.UI.VerticalLayoutGroup", "spacing": 2}], "children": [)" + texts + "]}]}";
}

// The scene file: a camera, a floor, the sprites, the bodies and the canvases.
const std::string& SceneText() {
    static const std::string text = [] {
        std::string objects = R"({"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Engine.Camera", "orthographicSize": 5}]},
            {"name": "Floor", "transform": {"position": [0, -4.5, 0]}, "components": [
             {"type": "Engine.Physics2D.BoxCollider2D", "_size": [20, 1]}]})";
        for (int i = 0; i < kSprites; ++i) objects += "," + SpriteObject(i, kSprites);
        for (int i = 0; i < kBodies; ++i) objects += "," + BodyObject(i);
        for (int c = 0; c < kCanvases; ++c) objects += "," + CanvasObject(c);
        return R"({"objects": [)" + objects + "]}";
    }();
    return text;
}
constexpr int kObjects = 2 + kSprites + kBodies + kCanvases * (1 + kImagesPerCanvas + 1 + kTextsPerCanvas);

std::vector<GameObject*> LoadScene() {
    ObjectLoader::Options options;
    options.source = "bench/frame.scene.json";
    return ObjectLoader::Load(Json::parse(SceneText()), options);
}

// The scene loaded in a world of its own, its sprites moved by tweens.
struct BusyScene {
    World world;
    BusyScene() {
        const std::vector<GameObject*> roots = LoadScene();
        int tweened = 0;
        for (GameObject* root : roots) {
            if (root->name() != "Sprite" || tweened == kTweens) continue;
            Tween::LocalMove(root->transform(), root->transform().localPosition() + Vector3(0.3f, 0.2f, 0), 1.f + 0.01f * tweened)
                .SetEase(Tween::Ease::InOutSine)
                .SetLoops(-1, Tween::LoopType::Yoyo);
            ++tweened;
        }
    }
    // Draws through `backend`: frames until the bodies have come to rest and every list and pool
    // has its size, then one frame per iteration, reporting allocations and `drawCalls()` per frame.
    template <class DrawCalls>
    void MeasureFrames(benchmark::State& state, IRenderBackend& backend, const DrawCalls& drawCalls) {
        RenderSystem::Current().SetBackend(&backend);
        world.loop().StepFrames(300, kFrame);
        const long long before = Bench::HeapAllocations();
        const std::uint64_t matricesBefore = Transform::worldMatrixCount();
        for (auto _ : state) world.loop().Step(kFrame);
        const double frames = static_cast<double>(state.iterations());
        state.counters["allocs_per_frame"] = static_cast<double>(Bench::HeapAllocations() - before) / frames;
        state.counters["world_matrices_per_frame"] =
            static_cast<double>(Transform::worldMatrixCount() - matricesBefore) / frames;
        state.counters["draw_calls"] = drawCalls();
        RenderSystem::Current().SetBackend(nullptr);
    }
};

void WholeFrame(benchmark::State& state) {
    BusyScene scene;
    NullRenderBackend backend;
    backend.SetKeepDraws(false);
    scene.MeasureFrames(state, backend, [&] { return backend.lastFrame().drawCalls; });
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMicrosecond);

void LoadScene(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        const std::vector<GameObject*> roots = LoadScene();
        state.PauseTiming();
        for (GameObject* root : roots) world.Destroy(root);
        world.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["us_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * kObjects * 1e-6,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LoadScene)->Unit(benchmark::kMillisecond);

// Loading `range` sprites from a scene file, drawing them once and unloading them again, the way
// an activity comes and goes: registering and unregistering thousands of renderers at once must
// cost the same per sprite at any count.
void LoadAndUnloadSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string objects = R"({"name": "Main Camera", "transform": {"position": [0, 0, -10]},
        "components": [{"type": "Engine.Camera", "orthographicSize": 5}]})";
    for (int i = 0; i < count; ++i) objects += "," + SpriteObject(i, count);
    const Json scene = Json::parse(R"({"objects": [)" + objects + "]}");
    ObjectLoader::Options options;
    options.source = "bench/sprites.scene.json";
    World world;
    NullRenderBackend backend;
    backend.SetKeepDraws(false);
    RenderSystem::Current().SetBackend(&backend);
    for (auto _ : state) {
        const std::vector<GameObject*> roots = ObjectLoader::Load(scene, options);
        RenderSystem::Current().RenderFrame();
        for (GameObject* root : roots) world.Destroy(root);
        world.FlushDestroyed();
    }
    RenderSystem::Current().SetBackend(nullptr);
    state.counters["us_per_sprite"] = benchmark::Counter(static_cast<double>(state.iterations()) * count * 1e-6,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LoadAndUnloadSprites)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Passes every call on to SDL and counts them.
class CountingBackend final : public IRenderBackend {
public:
    explicit CountingBackend(IRenderBackend& inner) : _inner(inner) {}
    void BeginFrame(int width, int height) override {
        drawCalls = 0;
        _inner.BeginFrame(width, height);
    }
    void Clear(Color color) override { _inner.Clear(color); }
    void UploadTexture(const Texture2D& texture) override { _inner.UploadTexture(texture); }
    void ReleaseTexture(InstanceHandle texture) override { _inner.ReleaseTexture(texture); }
    void Draw(const DrawCommand& command) override {
        ++drawCalls;
        _inner.Draw(command);
    }
    void EndFrame() override { _inner.EndFrame(); }
    int drawCalls = 0;

private:
    IRenderBackend& _inner;
};

void SdlSubmission(benchmark::State& state) {
    BusyScene scene;
    std::unique_ptr<SdlRenderBackend> sdl = SdlRenderBackend::CreateOffscreen(Screen::width(), Screen::height());
    if (sdl == nullptr) {
        state.SkipWithError("SDL's offscreen renderer could not start");
        return;
    }
    CountingBackend backend(*sdl);
    scene.MeasureFrames(state, backend, [&] { return backend.drawCalls; });
}
BENCHMARK(SdlSubmission)->Unit(benchmark::kMillisecond);

void RegisterTypes(TypeRegistry& registry) {
    RegisterEngineDataTypes(registry);
    EventSystems::RegisterInputTypes(registry);
    Physics2D::RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterCameraTypes(registry);
    Tween::RegisterTweenTypes(registry);
    UI::RegisterUITypes(registry);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlPlatform platform;  // the PNG and font loaders, and the default font
    Assets::SetContentRoot(CUROVA_CONTENT_DIR);
    Screen::SetSize(1920, 1080);
    RegisterTypes(TypeRegistry::Instance());
    return Bench::RunPaired(argc, argv);
}
