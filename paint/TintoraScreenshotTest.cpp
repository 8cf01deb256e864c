// One scripted stroke of each brush kind (a few taps for Paster) over a fixture picture, drawn by
// the SDL renderer offscreen and compared with a committed reference picture in testdata/.
// CUROVA_UPDATE_REFERENCE=1 writes the references anew after a deliberate change of the look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/Template.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ImageDifference.h"
#include "paint/Tintora.h"
#include "paint/testing/PaintScene.h"

namespace Tintora {
namespace {

using Engine::Color32;
using Engine::Texture2D;
using Engine::Vector2;
using Testing::PaintScene;

constexpr int kWidth = 480, kHeight = 320;

// Taken from the path of this source file, so the references are found whatever directory the test
// is started in.
const std::filesystem::path kReferences = std::filesystem::path(__FILE__).parent_path() / "testdata";

// Cream paper with a black ring and a wavy black line, like a page to colour in.
std::vector<Color32> FixturePicture() {
    std::vector<Color32> pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Distance of the pixel from a circle of radius 110 around the picture's centre. Pixel
            // (350, 160) is exactly 110 from the centre, gives 0 and turns black.
            const float ring = std::abs(std::hypot(static_cast<float>(x - 240), static_cast<float>(y - 160)) - 110.f);
            // Vertical distance from a sine line that swings between y = 40 and y = 80.
            const float wave = std::abs(static_cast<float>(y) - (60.f + 20.f * std::sin(static_cast<float>(x) / 30.f)));
            pixels.push_back(ring < 3 || wave < 2 ? Color32(30, 25, 40, 255) : Color32(250, 246, 235, 255));
        }
    }
    return pixels;
}

// A wave across the picture, one sample every 12 pixels.
std::vector<Vector2> Wave() {
    std::vector<Vector2> points;
    // One full sine period over 400 pixels, between y = 90 and y = 230. The last sample is at x =
    // 436, since 448 would pass the limit.
    for (float x = 40; x <= 440; x += 12) points.emplace_back(x, 160 + 70 * std::sin((x - 40) / 400 * 2 * 3.14159f));
    return points;
}

// The lambdas in the table below call this when their test runs, so no texture is loaded while the
// suite is being registered.
Texture2D* Sprite(const std::string& path) { return Engine::Assets::Current().Load<Texture2D>(path); }

// Gives null when the file cannot be read, which the test reports as a missing reference.
std::unique_ptr<Texture2D> ReadPicture(const std::filesystem::path& file) {
    const auto bytes = Engine::FileSystem::ReadBytes(file);
    if (!bytes) return nullptr;
    std::string error;
    return Engine::ImageConversion::Decode(*bytes, error);
}

// `name` serves as the test's suffix and as the file name of both pictures, so it must be unique
// and hold only letters, digits and underscores.
struct Shot {
    const char* name;
    std::function<void(Tintora&)> select;
    // Three separate one-point strokes replace the wave when this is set.
    bool taps = false;
};

class TintoraScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(TintoraScreenshot, OneStrokeLooksAsTheReference) {
    const Shot& shot = GetParam();
    PaintScene scene(kWidth, kHeight);
    auto backend = Engine::SdlRenderBackend::CreateOffscreen(kWidth, kHeight);
    ASSERT_NE(backend, nullptr);
    scene.platform().Attach(scene.world().world(), *backend);
    scene.FitCamera();
    Tintora& surface = scene.surface();
    // The fixture has the same size as the scene and is set before the brush is selected, so the
    // selection works on the final picture.
    surface.SetPaintTexture(&scene.MakeTexture(kWidth, kHeight, FixturePicture()));
    shot.select(surface);
    if (shot.taps) {
        // Each point is a stroke of its own, pressed and lifted, so the stickers do not depend on
        // movement between them.
        for (const Vector2 at : {Vector2(120, 200), Vector2(240, 160), Vector2(360, 110)}) scene.Stroke({at});
    } else {
        scene.Stroke(Wave());
    }
    scene.world().StepSeconds(1);  // the particles fade out

    // The shot's name keeps the kinds from overwriting each other's frame. The file is left in
    // place, so the path in a failure message can be opened.
    const std::filesystem::path actual = std::filesystem::temp_directory_path() / (std::string("curova-paint-") + shot.name + ".png");
    ASSERT_TRUE(backend->SavePng(actual));
    const std::filesystem::path reference = kReferences / (std::string(shot.name) + ".png");
    // Only the exact value "1" updates. The copy happens before the comparison, so an updating run
    // compares the new frame with itself and passes on the picture check.
    if (const char* update = std::getenv("CUROVA_UPDATE_REFERENCE"); update != nullptr && std::string(update) == "1") {
        std::filesystem::create_directories(kReferences);
        std::filesystem::copy_file(actual, reference, std::filesystem::copy_options::overwrite_existing);
    }
    // The new frame is read back from its PNG as well, so both pictures have gone through the same
    // file format and decoder.
    const auto drawn = ReadPicture(actual);
    const auto expected = ReadPicture(reference);
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(expected, nullptr) << "no reference " << reference << " (CUROVA_UPDATE_REFERENCE=1 writes it)";
    // The raw data carries no dimensions: 480 x 320 and 320 x 480 have the same number of bytes,
    // so the size is checked first.
    ASSERT_EQ(expected->width(), kWidth);
    ASSERT_EQ(expected->height(), kHeight);
    const auto difference = Engine::ImageDifference::Between(drawn->GetRawTextureData(), expected->GetRawTextureData());
    EXPECT_TRUE(difference.IsWithinTolerance()) << difference.differingPixels << " pixels far from " << reference
                                                << ", mean difference " << difference.meanDifference << "; this frame is at "
                                                << actual;
    EXPECT_EQ(scene.log().failureCount(), 0) << scene.log().Dump();
    // `backend` is declared after `scene` and is therefore destroyed before it, so the platform
    // has to let go of it here.
    scene.platform().Detach();
}

const Color32 kBlue{40, 120, 230, 255};
const Color32 kOrange{250, 140, 30, 255};
const Color32 kGreen{60, 180, 75, 255};
const std::vector<Color32> kCandy = {{235, 70, 90, 255}, {255, 200, 40, 255}, {60, 150, 240, 255}, {150, 90, 220, 255}};

// The last argument names each test after its shot, as in
// "EachKind/TintoraScreenshot.OneStrokeLooksAsTheReference/pencil", so one kind can be run alone
// with a filter.
INSTANTIATE_TEST_SUITE_P(
    EachKind, TintoraScreenshot,
    ::testing::Values(
        Shot{"pencil", [](Tintora& s) { s.UsePencil(kBlue, 8, {}, nullptr); }},
        Shot{"brush", [](Tintora& s) { s.UseBrush(Sprite("sprites/paint/brush_soft.png"), kOrange, {}, nullptr); }},
        Shot{"spray", [](Tintora& s) { s.UseSpray(Sprite("sprites/paint/brush_spray.png"), kGreen, {}, nullptr); }},
        Shot{"scatter", [](Tintora& s) { s.UseScatter(Sprite("sprites/paint/brush_star.png"), kCandy, {}, nullptr); }},
        Shot{"scatter_pro",
             [](Tintora& s) {
                 // The only shot that passes two stamp textures, a star and a heart.
                 s.UseScatterPro({Sprite("sprites/paint/brush_star.png"), Sprite("sprites/paint/brush_heart.png")}, kCandy, 1, 0.6f,
                                 {}, nullptr);
             }},
        Shot{"rail", [](Tintora& s) { s.UseRail(Sprite("sprites/paint/pattern_rail.png"), 22, Color32(120, 80, 40, 255), {}, nullptr); }},
        Shot{"sand", [](Tintora& s) { s.UseSand(Sprite("sprites/paint/pattern_sand.png"), 24, Color32(230, 180, 90, 255), {}, nullptr); }},
        Shot{"pattern", [](Tintora& s) { s.UsePattern(Sprite("sprites/paint/pattern_rainbow.png"), 26, {}, nullptr); }},
        Shot{"paster", [](Tintora& s) { s.UsePaster(Sprite("sprites/props/sticker_star.png"), true); }, true},
        Shot{"rainbow", [](Tintora& s) { s.UseRainbow(12, {}, nullptr); }}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tintora
