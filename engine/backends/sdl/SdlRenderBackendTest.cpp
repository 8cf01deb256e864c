/*
 * Draws one small scene into an offscreen image and compares it with a stored PNG, and checks that
 * a screenshot request is served once, whether or not the file can be written. In both tests a
 * platform, a world and a backend are created in that order, Attach joins them, and stepping the
 * world produces the frame whose pixels are then read back. Reference and screenshot files are
 * decoded to the same tightly packed RGBA layout that the backend returns, so bytes can be
 * compared by index. Detach comes while the world and the backend are still alive.
 */
#include "engine/backends/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/ImageDifference.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"

namespace Engine {
namespace {

// Built from the path the compiler saw for this source file, so the test reads and updates the
// image in the source tree. The tree has to be present where the test runs.
const std::filesystem::path kReference =
    std::filesystem::path(__FILE__).parent_path() / "testdata" / "fixture.png";

// A soft disc: opaque in the middle, fading to transparent at the edge.
std::unique_ptr<Texture2D> Disc(int size, Color color) {
    auto texture = std::make_unique<Texture2D>(size, size);
    texture->SetName("Disc");
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples at the pixel's centre and maps the texture to -1..1. With size 32, column 0
            // gives 0.5 / 32 * 2 - 1 = -0.969 and column 31 gives 0.969, so the disc is symmetric
            // about the middle.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The factor 3 keeps the disc opaque up to two thirds of the radius and fades it over
            // the last third: d = 0.5 clamps to 1, d = 0.9 gives 0.3. In the corners d exceeds 1,
            // and the clamp turns the negative result into 0.
            texture->SetPixel(x, y, Color(color.r, color.g, color.b, std::clamp((1 - d) * 3, 0.f, 1.f)));
        }
    }
    texture->Apply();
    return texture;
}

// A grey ramp: white in the middle, black at the edges (the mask of a closing circle).
std::unique_ptr<Texture2D> RadialMask(int size) {
    auto texture = std::make_unique<Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            // Falls linearly with the distance from the middle and is clamped to 0 in the corners.
            // With size 64 the four central pixels lie about 0.022 from the middle and get 0.978,
            // so no pixel is fully white. The ramp is in the colour channels; alpha stays 1.
            const float g = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            texture->SetPixel(x, y, Color(g, g, g, 1));
        }
    }
    texture->Apply();
    return texture;
}

// Owns the textures, sprite, mesh and material that the scene's components are given as raw
// pointers, so it has to stay alive while the world draws. The disc is declared before its sprite
// because members are initialised in that order and the sprite is created from the texture.
struct Fixture {
    std::unique_ptr<Texture2D> disc = Disc(32, Color(1, 0.6f, 0.1f));
    std::unique_ptr<Sprite> discSprite = Sprite::Create(*disc, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 32);
    std::unique_ptr<Texture2D> mask = RadialMask(64);
    Mesh triangle;
    Material transition{Shader::Find("Transition/Mask")};

    // Sprites with alpha, a mesh with vertex colours, a label and a transition mask at half way.
    void Build() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        // The camera looks along +z, so what stands at z 0 is 10 units in front of it, between the
        // default near plane at 0.3 and far plane at 1000.
        cameraObject->transform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        // Half the visible height: 3 units fill the 150 pixels of the frame, which is 50 pixels
        // per unit, and its 200 pixels of width show x from -2 to 2.
        camera->SetOrthographicSize(1.5f);
        camera->SetBackgroundColor(Color(0.15f, 0.2f, 0.35f));

        auto* left = GameObject::Create("Left")->AddComponent<SpriteRenderer>();
        left->SetSprite(discSprite.get());
        left->transform().SetPosition({-0.6f, 0.2f, 0});
        auto* right = GameObject::Create("Right")->AddComponent<SpriteRenderer>();
        right->SetSprite(discSprite.get());
        right->SetColor(Color(0.3f, 1, 0.5f, 0.6f));
        right->transform().SetPosition({0.1f, 0.2f, 0});
        right->SetSortingOrder(1);

        triangle.SetVertices({{-0.5f, -0.5f, 0}, {0, 0.5f, 0}, {0.5f, -0.5f, 0}});
        // One colour for each vertex, in the same order: red at the lower left, green at the top,
        // blue at the lower right.
        triangle.SetColors({Color::red, Color::green, Color::blue});
        triangle.SetTriangles({0, 1, 2});
        GameObject* meshObject = GameObject::Create("Triangle");
        meshObject->transform().SetPosition({0.9f, -0.3f, 0});
        meshObject->AddComponent<MeshFilter>()->SetSharedMesh(&triangle);
        meshObject->AddComponent<MeshRenderer>();

        GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
        canvas->AddComponent<UI::Canvas>();
        GameObject* label = GameObject::Create("Label", &canvas->transform(), TransformKind::Rect);
        // The cast to a reference throws std::bad_cast if the transform is of another kind, so the
        // object must be created with TransformKind::Rect.
        auto& labelRect = dynamic_cast<RectTransform&>(label->transform());
        labelRect.SetSizeDelta({160, 30});
        labelRect.SetAnchoredPosition({0, -30});
        auto* text = label->AddComponent<UI::Text>();
        text->SetText("Curova");
        text->SetFontSize(22);
        text->SetAlignment(UI::TextAnchor::MiddleCenter);

        transition.SetTexture("_MaskTex", mask.get());
        transition.SetFloat("_MaskValue", 0.5f);  // half of the range 0 (open) .. 1 (closed)
        transition.SetFloat("_MaskSpread", 0.25f);
        transition.SetColor("_TransitionColor", Color(0, 0, 0, 1));
        GameObject* overlay = GameObject::Create("Transition", nullptr, TransformKind::Rect);
        overlay->AddComponent<UI::Canvas>()->SetSortingOrder(10);
        GameObject* cover = GameObject::Create("Cover", &overlay->transform(), TransformKind::Rect);
        auto& coverRect = dynamic_cast<RectTransform&>(cover->transform());
        // Anchors in opposite corners together with a zero size delta stretch the cover over its
        // whole parent, whatever the frame size.
        coverRect.SetAnchorMin({0, 0});
        coverRect.SetAnchorMax({1, 1});
        coverRect.SetSizeDelta({0, 0});
        cover->AddComponent<UI::Image>()->SetMaterial(&transition);
    }
};

// Decodes an image file into RGBA bytes without row padding, rows from the top. If the file cannot
// be loaded, the result is empty and width and height keep their values, so callers set them to 0
// first and detect the failure by the size.
std::vector<std::uint8_t> LoadRgba(const std::filesystem::path& file, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) return {};
    // RGBA32 names the byte order R, G, B, A in memory on any endianness, which is the layout of
    // ReadPixels. The conversion makes a new surface, so the loaded one is freed separately.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = surface->w;
    height = surface->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        // A surface row may be longer than width * 4 bytes, so the source advances by pitch and
        // the destination by the packed row length.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::copy_n(row, width * 4, pixels.data() + static_cast<std::ptrdiff_t>(y) * width * 4);
    }
    SDL_FreeSurface(surface);
    return pixels;
}

// Set CUROVA_UPDATE_REFERENCE=1 to write a new reference after a deliberate change of the look.
TEST(SdlRenderBackend, OffscreenFrameOfTheFixtureSceneMatchesTheReference) {
    // Declared first because the backend needs SDL initialised; locals are destroyed in reverse
    // order, so the backend also goes before the platform.
    SdlPlatform platform;
    ASSERT_TRUE(platform.isReady());
    Testing::TestWorld world;
    UI::RegisterUITypes(TypeRegistry::Instance());
    auto backend = SdlRenderBackend::CreateOffscreen(200, 150);
    ASSERT_NE(backend, nullptr);
    platform.Attach(world.world(), *backend);
    Fixture fixture;
    fixture.Build();
    world.Step();

    const std::filesystem::path actual = std::filesystem::temp_directory_path() / "curova-fixture-actual.png";
    ASSERT_TRUE(backend->SavePng(actual));
    // Only the exact value "1" replaces the reference. The copy happens before the reference is
    // loaded, so an updating run compares the frame with itself.
    if (const char* update = std::getenv("CUROVA_UPDATE_REFERENCE");
        update != nullptr && std::string(update) == "1") {
        std::filesystem::copy_file(actual, kReference, std::filesystem::copy_options::overwrite_existing);
    }
    int width = 0, height = 0;
    const std::vector<std::uint8_t> expected = LoadRgba(kReference, width, height);
    // A missing reference leaves both sizes at 0 and stops the test here, before the pixels are
    // compared.
    ASSERT_EQ(width, 200) << "missing or wrong reference " << kReference;
    ASSERT_EQ(height, 150);
    const std::vector<std::uint8_t> pixels = backend->ReadPixels();
    ASSERT_EQ(pixels.size(), expected.size());
    const ImageDifference difference = ImageDifference::Between(pixels, expected);
    // Small deviations pass. The actual image is left in the temporary directory so that a failing
    // frame can be looked at.
    EXPECT_TRUE(difference.IsWithinTolerance())
        << difference.differingPixels << " pixels far from the reference, mean difference "
        << difference.meanDifference << "; this frame is at " << actual;
    platform.Detach();
}

TEST(SdlRenderBackend, ScreenshotRequestsSaveTheNextFrame) {
    SdlPlatform platform;
    Testing::TestWorld world;
    auto backend = SdlRenderBackend::CreateOffscreen(16, 8);
    platform.Attach(world.world(), *backend);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::red);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "curova-screenshot-test.png";
    // A file left by an earlier run would otherwise satisfy the checks below even if nothing were
    // written.
    std::filesystem::remove(file);
    std::vector<bool> outcomes;
    // The request only takes effect when the next frame ends, so the callback runs during the
    // following Step and outcomes must still exist then.
    backend->RequestScreenshot(file, [&](bool written) { outcomes.push_back(written); });
    world.Step();
    // Capturing starts after the successful request, so the count below covers the failing one
    // only.
    Testing::LogCapture log;
    // The folder does not exist, so the write fails: one error is logged and the callback receives
    // false.
    backend->RequestScreenshot(file.parent_path() / "no such folder" / "shot.png", [&](bool written) { outcomes.push_back(written); });
    world.Step();
    // No request is pending in this frame. If the failed one were kept for a retry, a second false
    // and a second error would show up below.
    world.Step();
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot write"), 1) << log.Dump();
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false})) << "each request reports once";
    int width = 0, height = 0;
    const auto pixels = LoadRgba(file, width, height);
    ASSERT_EQ(width, 16);
    ASSERT_EQ(height, 8);
    // The first file is untouched by the failed request. Its top left pixel has the red
    // background: full red, no green.
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 0);
    platform.Detach();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Engine
