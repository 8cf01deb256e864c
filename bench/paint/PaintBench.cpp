// The paint surface's stamps against pixman (the peer), both stamping the same brush at the same
// places along strokes across a 2048 x 2048 picture, paired in one run (ratio = surface / pixman,
// goal 1.0 or below). Pixman composites premultiplied a8r8g8b8 stamps OVER a8r8g8b8 with its
// fastest paths; the surface blends by its own rule (a float weight per pixel, exact bytes).
// Also: texture uploads per frame for frames of 1, 20 and 500 stamps (the null backend's count).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/PairedRun.h"
#include "engine/audio/AudioTypes.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/EngineDataTypes.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "paint/PaintTypes.h"
#include "paint/Tintora.h"

namespace {

using Engine::Color32;
using Engine::Texture2D;

constexpr int kPicture = 2048;

// A world with a paint surface on a white 2048 x 2048 picture.
struct PaintWorld {
    Engine::SdlPlatform platform;  // the particle effects' pictures load through it
    Engine::World world;
    Texture2D picture{kPicture, kPicture};
    Tintora::Tintora* surface = nullptr;

    PaintWorld() {
        Engine::Assets::SetContentRoot(CUROVA_SOURCE_CONTENT);
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::RegisterEngineDataTypes(registry);
        Engine::Particles::RegisterParticleTypes(registry);
        Engine::Audio::RegisterAudioTypes(registry);
        Tintora::RegisterPaintTypes(registry);
        Engine::Screen::SetSize(1920, 1080);
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(5.4f);
        picture.SetPixels32(std::vector<Color32>(kPicture * kPicture, Color32(255, 255, 255, 255)));
        surface = Engine::GameObject::Create("Paint")->AddComponent<Tintora::Tintora>();
        surface->SetPaintTexture(&picture);
    }
};

// A white brush `size` pixels across: opaque in the inner third, fading smoothly to the rim.
std::unique_ptr<Texture2D> SoftBrush(int size) {
    auto brush = std::make_unique<Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f) / (size / 2.f);
            const float t = std::clamp((r - 0.35f) / 0.65f, 0.f, 1.f);
            brush->SetPixel(x, y, Engine::Color(1, 1, 1, 1 - t * t * (3 - 2 * t)));
        }
    }
    brush->Apply();
    return brush;
}

// Stamp centres along sixteen strokes across the picture (straight, slanted and wavy), `step`
// pixels apart, reaching past the edges so stamps are clipped too.
std::vector<std::pair<int, int>> StrokePositions(int step) {
    std::vector<std::pair<int, int>> positions;
    for (int stroke = 0; stroke < 16; ++stroke) {
        const float y0 = 64.f + stroke * 124.f;
        const float slope = (stroke % 4 - 1.5f) * 0.3f;
        for (float x = -40; x < kPicture + 40; x += static_cast<float>(step)) {
            const float y = y0 + slope * (x - kPicture / 2.f) + (stroke % 2 == 0 ? 60.f * std::sin(x / 150.f) : 0.f);
            positions.emplace_back(static_cast<int>(x), static_cast<int>(y));
        }
    }
    return positions;
}

// Pixman's copy of the surface's brush, premultiplied, and a picture to composite it onto.
struct PixmanPeer {
    std::vector<std::uint32_t> target = std::vector<std::uint32_t>(kPicture * kPicture, 0xffffffffu);
    std::vector<std::uint32_t> stampPixels;
    pixman_image_t* destination = nullptr;
    pixman_image_t* stamp = nullptr;
    int width = 0, height = 0;

    explicit PixmanPeer(const Tintora::PixelsData& brush) : width(brush.Width), height(brush.Height) {
        for (std::size_t i = 0; i < brush.Pixels.size(); i += 4) {
            const std::uint32_t a = brush.Pixels[i + 3];
            auto premultiplied = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            stampPixels.push_back(a << 24 | premultiplied(brush.Pixels[i]) << 16 | premultiplied(brush.Pixels[i + 1]) << 8 |
                                  premultiplied(brush.Pixels[i + 2]));
        }
        destination = pixman_image_create_bits(PIXMAN_a8r8g8b8, kPicture, kPicture, target.data(), kPicture * 4);
        stamp = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, stampPixels.data(), width * 4);
    }
    ~PixmanPeer() {
        pixman_image_unref(stamp);
        pixman_image_unref(destination);
    }
    void Stamp(int px, int py) {
        pixman_image_composite32(PIXMAN_OP_OVER, stamp, nullptr, destination, 0, 0, 0, 0, px - width / 2, py - height / 2, width,
                                 height);
    }
};

// Gives the surface a soft brush or an opaque disc of `size` pixels (the texture of a soft brush
// must live while it paints).
std::unique_ptr<Texture2D> SelectBrush(Tintora::Tintora& surface, bool soft, int size) {
    if (!soft) {
        surface.UsePencil(Color32(30, 140, 220, 255), size / 2, {}, nullptr);
        return nullptr;
    }
    auto brush = SoftBrush(size);
    surface.UseBrush(brush.get(), Color32(30, 140, 220, 255), {}, nullptr);
    return brush;
}

// One stamp at each of the positions, per iteration: the surface's DrawBrush.
void SurfaceStamps(benchmark::State& state, bool soft) {
    const int size = static_cast<int>(state.range(0));
    PaintWorld paint;
    const auto brush = SelectBrush(*paint.surface, soft, size);
    const auto positions = StrokePositions(std::max(3, size / 8));
    for (auto _ : state) {
        for (const auto& [x, y] : positions) paint.surface->DrawBrush(x, y);
    }
    benchmark::DoNotOptimize(paint.surface->picture().paintPixels().data());
    state.counters["stamps"] = static_cast<double>(positions.size());
}

// The same brush, premultiplied, composited by pixman at the same places.
void PixmanStamps(benchmark::State& state, bool soft) {
    const int size = static_cast<int>(state.range(0));
    PaintWorld paint;  // for the very same brush bytes
    const auto brush = SelectBrush(*paint.surface, soft, size);
    PixmanPeer peer(paint.surface->brush());
    const auto positions = StrokePositions(std::max(3, size / 8));
    for (auto _ : state) {
        for (const auto& [x, y] : positions) peer.Stamp(x, y);
    }
    benchmark::DoNotOptimize(peer.target.data());
}

void BM_SurfaceOpaqueDisc(benchmark::State& state) { SurfaceStamps(state, false); }
void BM_PixmanOpaqueDisc(benchmark::State& state) { PixmanStamps(state, false); }
void BM_SurfaceSoftBrush(benchmark::State& state) { SurfaceStamps(state, true); }
void BM_PixmanSoftBrush(benchmark::State& state) { PixmanStamps(state, true); }
BENCHMARK(BM_SurfaceOpaqueDisc)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanOpaqueDisc)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfaceSoftBrush)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanSoftBrush)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

// A frame of N stamps, then the frame itself (update, upload, draw) on the null backend.
void BM_FrameUploads(benchmark::State& state) {
    const int stamps = static_cast<int>(state.range(0));
    PaintWorld paint;
    Engine::NullRenderBackend backend;
    Engine::RenderSystem::Current().SetBackend(&backend);
    paint.world.loop().Step(1.f / 60);  // the picture as read
    const int before = backend.UploadCount(*paint.surface->GetPaintTexture());
    for (auto _ : state) {
        for (int i = 0; i < stamps; ++i) paint.surface->DrawBrush(200 + (i * 37) % 1600, 200 + (i * 53) % 1600);
        paint.world.loop().Step(1.f / 60);
    }
    const int uploads = backend.UploadCount(*paint.surface->GetPaintTexture()) - before;
    state.counters["uploads_per_frame"] = static_cast<double>(uploads) / static_cast<double>(state.iterations());
    Engine::RenderSystem::Current().SetBackend(nullptr);
}
BENCHMARK(BM_FrameUploads)->Arg(1)->Arg(20)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<Bench::Pair> pairs;
    for (const char* kind : {"OpaqueDisc", "SoftBrush"}) {
        for (const char* size : {"32", "64", "128"}) {
            pairs.push_back({std::string("BM_Surface") + kind + "/" + size, std::string("BM_Pixman") + kind + "/" + size, 1.0});
        }
    }
    return Bench::RunPaired(argc, argv, pairs);
}
