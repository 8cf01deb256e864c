#include "engine/backends/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"

namespace Engine {
namespace {

// A 2x2 PNG: top row red and green, bottom row blue and half-transparent white.
void WritePng(const std::filesystem::path& file) {
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), 2, 2, 32, 8, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
}

TEST(SdlPlatform, PngFilesLoadAsTexturesAndSpritesThatFieldsCanName) {
    SdlPlatform platform;
    Testing::TestWorld world;
    UI::RegisterUITypes(TypeRegistry::Instance());
    Testing::TempFolder content;
    Assets::SetContentRoot(content.path());
    std::filesystem::create_directories(content / "sprites");
    WritePng(content / "sprites/dot.png");

    const auto objects = world.LoadObjects(R"({"objects": [{"name": "Dot", "components": [
        {"type": "Engine.SpriteRenderer", "sprite": "sprites/dot.png"}]}]})");
    auto* renderer = objects.front()->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer->sprite(), nullptr);
    const Texture2D* texture = renderer->sprite()->texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Color32(texture->GetPixel(0, 1)), Color32(255, 0, 0, 255)) << "the image's top row is the texture's last";
    EXPECT_EQ(Color32(texture->GetPixel(1, 0)), Color32(255, 255, 255, 128));
    EXPECT_EQ(renderer->sprite()->bounds().size(), Vector3(0.02f, 0.02f, 0));

    Testing::LogCapture log;
    std::filesystem::create_directories(content / "broken");
    FileSystem::WriteAtomically(content / "broken/bad.png", std::string_view("not an image"));
    EXPECT_EQ(Assets::Current().Load<Texture2D>("broken/bad.png"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "broken/bad.png"), 1);
    Assets::SetContentRoot({});
}

// The bytes of a PNG file whose header claims another size.
std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(SdlPlatform, OnlyPngAndJpegImagesOfABoundedSizeAreDecoded) {
    SdlPlatform platform;
    Testing::TempFolder folder;
    WritePng(folder / "dot.png");
    const std::vector<std::uint8_t> png = *FileSystem::ReadBytes(folder / "dot.png");
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;  // null: decodes
    } cases[] = {
        {"a PNG", png, nullptr},
        {"an SVG", std::vector<std::uint8_t>(svg.begin(), svg.end()), "not a PNG or JPEG image"},
        {"a PNG claiming 100000 x 100000", WithClaimedSize(png, 100000, 100000), "the image is 100000x100000 pixels"},
        {"a PNG claiming 8193 x 1", WithClaimedSize(png, 8193, 1), "the image is 8193x1 pixels"},
        {"a PNG claiming 8192 x 8192", WithClaimedSize(png, 8192, 8192), "the image is 8192x8192 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto texture = ImageConversion::Decode(c.bytes, error);
        EXPECT_EQ(texture != nullptr, c.error == nullptr) << error;
        if (c.error != nullptr) { EXPECT_EQ(error.rfind(c.error, 0), 0u) << error; }
    }
}

TEST(SdlPlatform, TextWithTheDefaultFontWrapsIntoLines) {
    SdlPlatform platform;
    Testing::TestWorld world;
    GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<UI::Canvas>();
    GameObject* label = GameObject::Create("Label", &canvas->transform(), TransformKind::Rect);
    dynamic_cast<RectTransform&>(label->transform()).SetSizeDelta({120, 300});
    auto* text = label->AddComponent<UI::Text>();
    text->SetFontSize(24);
    text->SetText("hello world, again");
    UI::Canvas::ForceUpdateCanvases();
    std::vector<int> starts;
    for (const UI::UILineInfo& line : text->lines()) starts.push_back(line.startCharIdx);
    EXPECT_EQ(starts, (std::vector<int>{0, 6, 13})) << "each word is wider than half the line";
    EXPECT_GT(text->lines()[0].height, 24.f) << "DejaVu's line skip is larger than its size";
    const UI::Font::Glyph& glyph = text->font().GetGlyph(U'M', 24);
    EXPECT_TRUE(glyph.visible);
    EXPECT_GT(glyph.advance, 12);
}

// A 200x100 offscreen frame: window points map one to one, y flipped.
TEST(SdlPlatform, MouseAndFingerEventsBecomeInputAndTouchMiceAreDropped) {
    SdlPlatform platform;
    Testing::TestWorld world;
    auto backend = SdlRenderBackend::CreateOffscreen(200, 100);
    platform.Attach(world.world(), *backend);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.x = 50;
    event.button.y = 50;
    SDL_PushEvent(&event);
    event.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 42;
    event.tfinger.x = 0.5f;
    event.tfinger.y = 0.25f;
    SDL_PushEvent(&event);
    world.Step();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the mouse copy of a touch is dropped";
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 75));

    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = 0;
    event.button.x = 10;
    event.button.y = 20;
    SDL_PushEvent(&event);
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(10, 80));

    event = SDL_Event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    world.Step();
    EXPECT_TRUE(world.loop().quitRequested());
}

TEST(SdlPlatform, AWorldThatEndsFirstDetachesThePlatform) {
    SdlPlatform platform;
    auto backend = SdlRenderBackend::CreateOffscreen(8, 8);
    {
        Testing::TestWorld world;
        platform.Attach(world.world(), *backend);
        world.Step();
    }
    platform.Detach();  // nothing left to detach from
    Testing::TestWorld next;
    platform.Attach(next.world(), *backend);
    next.Step();
    platform.Detach();
}

}  // namespace
}  // namespace Engine
