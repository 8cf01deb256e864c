// Frame cost of the render system against the bare work it cannot avoid: transforming the same
// quads into screen vertices in a plain loop (the peer), timed in the same run. "ratio" = render
// system time / peer time: the overhead of sorting, culling, effects and command building.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/common/AllocationCounter.h"
#include "bench/common/PairedRun.h"
#include "bench/common/Stopwatch.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

// Counts what it is given and keeps nothing.
class DiscardingBackend final : public IRenderBackend {
public:
    void BeginFrame(int, int) override {}
    void Clear(Color) override {}
    void UploadTexture(const Texture2D&) override { ++uploads; }
    void ReleaseTexture(InstanceHandle) override {}
    void Draw(const DrawCommand& command) override {
        vertices += command.vertices.size();
        ++draws;
    }
    void EndFrame() override {}
    std::size_t vertices = 0;
    long draws = 0;
    int uploads = 0;
};

struct SpriteScene {
    World world;
    DiscardingBackend backend;
    Texture2D texture{64, 64};
    // Built from texture, so it must stay declared after it.
    std::unique_ptr<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 64, 64));

    // A count of 0 leaves only the camera and the counting backend, which the paint and canvas
    // benchmarks build on.
    explicit SpriteScene(int count) {
        Screen::SetSize(1920, 1080);
        RenderSystem::Current().SetBackend(&backend);
        GameObject::Create("Camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -10});
        for (int i = 0; i < count; ++i) {
            auto* renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
            renderer->SetSprite(sprite.get());
            // Seven orders repeat in creation order (sprite 6 gets 6, sprite 7 gets 0), so the
            // sprites do not arrive already sorted.
            renderer->SetSortingOrder(i % 7);
            // 40 columns by 25 rows, 0.4 apart, make 1000 cells. Sprite 45 lands at x = -6, y =
            // -4.6; sprite 1000 returns to the cell of sprite 0, at depth 1 instead of 0, so 5000
            // sprites lie five to a cell.
            renderer->transform().SetPosition({static_cast<float>(i % 40) * 0.4f - 8, static_cast<float>(i / 40 % 25) * 0.4f - 5,
                                               static_cast<float>(i % 3)});
        }
    }
};

using Bench::Seconds;

// The peer: the same quads, transformed and written as screen vertices, nothing else.
struct PlainQuads {
    std::vector<Matrix4x4> placements;
    // Room for one quad, overwritten by each in turn, so a frame of the peer needs no new storage.
    std::vector<DrawVertex> vertices = std::vector<DrawVertex>(4);

    // Needs a SpriteScene built first: it takes the first camera and the sprites of the current
    // world. The matrices are computed once here, so they match what the engine draws only while
    // camera and sprites stay still.
    PlainQuads() {
        const Matrix4x4 worldToScreen = Camera::allCameras().front()->worldToScreenMatrix();
        // Looks at root objects only, which is enough because SpriteScene creates its sprites
        // without a parent. The camera has no SpriteRenderer and is passed over.
        for (const auto& root : World::Current().activeScene().GetRootGameObjects()) {
            if (root->GetComponent<SpriteRenderer>() != nullptr) placements.push_back(worldToScreen * root->transform().localToWorldMatrix());
        }
    }
    void Frame() {
        // Local corners written out by hand; they do not follow a change to the sprite's rect in
        // SpriteScene.
        static constexpr Vector3 kCorners[4] = {{-0.32f, -0.32f, 0}, {0.32f, -0.32f, 0}, {-0.32f, 0.32f, 0}, {0.32f, 0.32f, 0}};
        for (const Matrix4x4& m : placements) {
            for (std::size_t c = 0; c < 4; ++c) {
                const Vector3 p = m.MultiplyPoint3x4(kCorners[c]);
                vertices[c] = {Vector2(p.x, p.y), Color32(255, 255, 255, 255), Vector2(0, 0)};
            }
            // Inside the loop because the next quad overwrites the same four vertices; after the
            // loop, the compiler could drop the writes of every quad but the last.
            benchmark::DoNotOptimize(vertices.data());
        }
    }
};

// Engine and peer take turns within each iteration, so a slow spell of the machine tends to hit
// both. The benchmark's own time column covers the two together; the separate costs are in the
// counters.
void RenderSprites(benchmark::State& state) {
    SpriteScene scene(static_cast<int>(state.range(0)));
    PlainQuads peer;
    RenderSystem::Current().RenderFrame();  // warm-up: kept lists reach their size
    double engineTime = 0, peerTime = 0;
    // Read after the warm-up frame, so its draws stay out of draw_calls.
    const long drawsBefore = scene.backend.draws;
    const long long allocationsBefore = Bench::HeapAllocations();
    for (auto _ : state) {
        engineTime += Seconds([] { RenderSystem::Current().RenderFrame(); });
        peerTime += Seconds([&] { peer.Frame(); });
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::HeapAllocations() - allocationsBefore) / frames;
    state.counters["draw_calls"] = static_cast<double>(scene.backend.draws - drawsBefore) / frames;
    benchmark::DoNotOptimize(scene.backend.vertices);
    // Summed seconds become microseconds, and kAvgIterations divides by the iterations: 0.5 s over
    // 1000 iterations shows 500.
    state.counters["engine_us"] = benchmark::Counter(engineTime * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["plain_us"] = benchmark::Counter(peerTime * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = peerTime > 0 ? engineTime / peerTime : 0;
}
BENCHMARK(RenderSprites)->Arg(1000)->Arg(5000);

// A paint surface changes its 512x512 pixels several times a frame; the frame uploads once.
void PaintTextureTwoAppliesAFrame(benchmark::State& state) {
    SpriteScene scene(0);
    Texture2D canvas(512, 512);
    auto sprite = Sprite::Create(canvas, Rect(0, 0, 512, 512));
    GameObject::Create("Paint")->AddComponent<SpriteRenderer>()->SetSprite(sprite.get());
    std::vector<std::uint8_t> bytes(512 * 512 * 4, 128);
    for (auto _ : state) {
        canvas.LoadRawTextureData(bytes);
        canvas.Apply();
        // The second Apply comes before any frame is rendered. If each Apply uploaded by itself,
        // uploads/frame would read 2 instead of 1.
        canvas.Apply();
        RenderSystem::Current().RenderFrame();
    }
    state.counters["uploads/frame"] = static_cast<double>(scene.backend.uploads) / static_cast<double>(state.iterations());
}
BENCHMARK(PaintTextureTwoAppliesAFrame);

// A canvas of images that nothing changes, drawn frame after frame: what layout and submission
// cost when there is nothing to lay out.
void UnchangedCanvas(benchmark::State& state) {
    SpriteScene scene(0);
    GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<UI::Canvas>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* item = GameObject::Create("Image", &canvas->transform(), TransformKind::Rect);
        // This cast is unchecked and relies on TransformKind::Rect being passed to Create just
        // above.
        auto& rect = static_cast<RectTransform&>(item->transform());
        rect.SetSizeDelta({20, 20});
        // 90 columns by 50 rows, 21 apart for images 20 wide, span x -940 to 929 and y -520 to
        // 509. That is 4500 places, so with 8000 images, image 4500 lies on image 0.
        rect.SetAnchoredPosition({static_cast<float>(i % 90) * 21.f - 940.f, static_cast<float>(i / 90 % 50) * 21.f - 520.f});
        item->AddComponent<UI::Image>()->SetSprite(scene.sprite.get());
    }
    for (int i = 0; i < 3; ++i) RenderSystem::Current().RenderFrame();  // laid out; lists at their size
    const long long before = Bench::HeapAllocations();
    for (auto _ : state) RenderSystem::Current().RenderFrame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(Bench::HeapAllocations() - before) / frames;
    // An inverted rate is time divided by images drawn: 100 frames of 500 images in 0.01 s give
    // 2e-7 s, which the console prints as 200n.
    state.counters["ns_per_image"] =
        benchmark::Counter(frames * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(UnchangedCanvas)->Arg(500)->Arg(8000)->Unit(benchmark::kMicrosecond);

void TextRebuild(benchmark::State& state) {
    World world;
    GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<UI::Canvas>();
    GameObject* label = GameObject::Create("Label", &canvas->transform(), TransformKind::Rect);
    dynamic_cast<RectTransform&>(label->transform()).SetSizeDelta({600, 400});
    auto* text = label->AddComponent<UI::Text>();
    text->SetFontSize(28);
    UI::Canvas::ForceUpdateCanvases();
    const std::string paragraph = "The fox has a sore throat: spray it gently and watch the thermometer fall. ";
    int flip = 0;
    for (auto _ : state) {
        // The last character alternates, so each text differs from the one before while its length
        // stays the same. Joining the strings is part of the measured time.
        text->SetText(paragraph + paragraph + (flip++ % 2 == 0 ? "!" : "?"));
        benchmark::DoNotOptimize(text->geometry().vertices.data());
    }
    // Items are characters: two paragraphs of 75 and the final mark make 151 per iteration.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(2 * paragraph.size() + 1));
}
BENCHMARK(TextRebuild);

}  // namespace

// No pairs are passed: RenderSprites times its peer in its own loop, and the other benchmarks have
// none.
int main(int argc, char** argv) { return Bench::RunPaired(argc, argv); }
