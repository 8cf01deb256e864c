/*
 * Exercises the SDL platform with real files, events and offscreen frames. Images are written with
 * SDL_image into a temporary folder and read back through the asset loaders or ImageConversion;
 * input is pushed onto SDL's queue and picked up by the next world step. Each test has its own
 * SdlPlatform, made before any world, because its constructor installs the decoder, the loaders
 * and the default font that the checks depend on. The decoding tests spoil copies of one sound PNG
 * and one sound JPEG and compare the start of the error.
 */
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
    // The pitch of 8 is two pixels of 4 bytes. The surface borrows the array instead of copying
    // it, so `pixels` has to last until the surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), 2, 2, 32, 8, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
}

// A black 16x16 JPEG.
void WriteJpeg(const std::filesystem::path& file) {
    // SDL zeroes the pixels of a new surface, so nothing has to be painted to get black.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SaveJPG(surface, file.string().c_str(), 80), 0);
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
    // Texture rows count up from the bottom, so y 1 is the top row of this two-row image and y 0
    // the bottom one.
    EXPECT_EQ(Color32(texture->GetPixel(0, 1)), Color32(255, 0, 0, 255)) << "the image's top row is the texture's last";
    EXPECT_EQ(Color32(texture->GetPixel(1, 0)), Color32(255, 255, 255, 128));
    // Two pixels at 100 pixels per unit make 0.02 units a side.
    EXPECT_EQ(renderer->sprite()->bounds().size(), Vector3(0.02f, 0.02f, 0));

    Testing::LogCapture log;
    std::filesystem::create_directories(content / "broken");
    FileSystem::WriteAtomically(content / "broken/bad.png", std::string_view("not an image"));
    // The loader throws a ContentError for undecodable bytes; the caller of Load sees null and one
    // logged error that names the asset path.
    EXPECT_EQ(Assets::Current().Load<Texture2D>("broken/bad.png"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "broken/bad.png"), 1);
    // The root points into this test's own folder, so it is cleared before that folder object
    // goes.
    Assets::SetContentRoot({});
}

// The bytes of a PNG file whose header claims another size.
std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
    // After the 8-byte signature and the 4-byte length and 4-byte type of IHDR, the width starts
    // at byte 16 and the height at byte 20, high byte first: 8193 is written as 0, 0, 0x20, 0x01.
    // The checksum of the chunk is not updated, so it no longer matches; the size cases still
    // expect the error about the size.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

// The bytes with `inserted` put in at `at`.
std::vector<std::uint8_t> WithInserted(std::vector<std::uint8_t> bytes, std::size_t at, std::vector<std::uint8_t> inserted) {
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    return bytes;
}

// The bytes of a JPEG file whose frame header claims another size.
std::vector<std::uint8_t> WithClaimedJpegSize(std::vector<std::uint8_t> jpeg, std::uint16_t width, std::uint16_t height) {
    // Looks for the first FF C0 pair after the two-byte start marker. Two length bytes and one
    // precision byte follow the pair, so the height is at +5 and the width at +7, height first and
    // high byte first: 60000 is EA 60. The loop bound keeps +8 inside the file.
    for (std::size_t at = 2; at + 9 < jpeg.size(); ++at) {
        if (jpeg[at] != 0xFF || jpeg[at + 1] != 0xC0) continue;
        jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
        jpeg[at + 6] = static_cast<std::uint8_t>(height);
        jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
        jpeg[at + 8] = static_cast<std::uint8_t>(width);
        return jpeg;
    }
    // Marks the test as failed but goes on with the unchanged bytes, so the caller still gets a
    // file to decode.
    ADD_FAILURE() << "no baseline frame header";
    return jpeg;
}

// Bytes to decode: a texture, or an error starting with `error`.
struct DecodeCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;  // null: decodes
};

void ExpectDecoding(std::span<const DecodeCase> cases) {
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto texture = ImageConversion::Decode(c.bytes, error);
        EXPECT_EQ(texture != nullptr, c.error == nullptr) << error;
        // rfind from position 0 can match only at the very start, so it gives 0 when the message
        // begins with the expected text and npos otherwise. The cases can thus leave out the rest
        // of a message.
        if (c.error != nullptr) { EXPECT_EQ(error.rfind(c.error, 0), 0u) << error; }
    }
}

class SdlImageDecoding : public ::testing::Test {
protected:
    void SetUp() override {
        WritePng(folder / "dot.png");
        png = *FileSystem::ReadBytes(folder / "dot.png");
        WriteJpeg(folder / "square.jpg");
        jpeg = *FileSystem::ReadBytes(folder / "square.jpg");
    }

    // Declared first, so that SDL runs and the decoder is installed before SetUp writes the files,
    // and so that it is destroyed after the other members.
    SdlPlatform platform;
    Testing::TempFolder folder;
    std::vector<std::uint8_t> png;
    std::vector<std::uint8_t> jpeg;
};

TEST_F(SdlImageDecoding, OnlyPngAndJpegImagesOfABoundedSizeAreDecoded) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
    // The size cases separate the two limits of 8192 pixels a side and 16777216 in all. 8193 x 1
    // breaks only the first; 8192 x 8192 keeps the first but has 67108864 pixels. The claimed
    // sizes are refused although the files themselves are tiny.
    ExpectDecoding(std::initializer_list<DecodeCase>{
        {"a PNG", png, nullptr},
        {"a JPEG", jpeg, nullptr},
        {"an SVG", std::vector<std::uint8_t>(svg.begin(), svg.end()), "not a PNG or JPEG image"},
        {"a PNG claiming 100000 x 100000", WithClaimedSize(png, 100000, 100000), "the image is 100000x100000 pixels"},
        {"a PNG claiming 8193 x 1", WithClaimedSize(png, 8193, 1), "the image is 8193x1 pixels"},
        {"a PNG claiming 8192 x 8192", WithClaimedSize(png, 8192, 8192), "the image is 8192x8192 pixels"},
        {"a JPEG claiming 60000 x 60000", WithClaimedJpegSize(jpeg, 60000, 60000), "the image is 60000x60000 pixels"},
        {"a JPEG claiming 9000 x 9000", WithClaimedJpegSize(jpeg, 9000, 9000), "the image is 9000x9000 pixels"},
    });
}

// In the JPEG cases, the start marker takes 2 bytes and the first segment of the written file 18,
// so the next begins at byte 20 and a cut at 30 falls inside it. A segment length counts its own
// two bytes: the one of length 2 at byte 4 ends at byte 6, where 0x12 stands instead of the FF of
// a marker.
TEST_F(SdlImageDecoding, DamagedFilesAreRefusedBeforeDecoding) {
    // The decoder reads past the end of the data as if it went on: a chunk declaring more bytes
    // than the file holds kept libpng checksumming stale buffers, once for ever.
    const std::size_t afterHeader = 8 + 12 + 13;  // signature and IHDR chunk
    // Chunk lengths are four bytes, high byte first: 0, 6, 0, 0 is 6 * 65536 = 393216. An IEND
    // chunk is 12 bytes (length, type, checksum, no data), so dropping 12 bytes removes it
    // exactly, dropping 4 leaves it without its checksum, and dropping 20 also cuts 8 bytes from
    // the chunk before. The chunk put in at byte 8 is complete with its one data byte, so only its
    // place before IHDR is wrong.
    ExpectDecoding(std::initializer_list<DecodeCase>{
        {"a background chunk declaring 393216 bytes", WithInserted(png, afterHeader, {0, 6, 0, 0, 'b', 'K', 'G', 'D', 0, 0}),
         "the chunk at byte 33 of the PNG file declares 393216 bytes"},
        {"a chunk declaring 1.8 GB", WithInserted(png, afterHeader, {0x6B, 0x6B, 0x6B, 0x6B, 'k', 'k', 'k', 'k'}),
         "the chunk at byte 33 of the PNG file declares 1802201963 bytes"},
        {"a chunk length beyond 31 bits", WithInserted(png, afterHeader, {0xFF, 0xFF, 0xFF, 0xFF, 't', 'E', 'X', 't'}),
         "the chunk at byte 33 of the PNG file declares 4294967295 bytes"},
        {"a file cut inside its image data", std::vector<std::uint8_t>(png.begin(), png.end() - 20), "the chunk at byte"},
        {"a file without its IEND chunk", std::vector<std::uint8_t>(png.begin(), png.end() - 12), "the PNG file ends before its IEND chunk"},
        {"a file cut inside a chunk header", std::vector<std::uint8_t>(png.begin(), png.end() - 4), "the PNG file ends inside the chunk"},
        {"another chunk before the header", WithInserted(png, 8, {0, 0, 0, 1, 'm', 'm', 'm', 'm', 0, 0, 0, 0, 0}),
         "the PNG file does not start with its IHDR header"},
        {"only the signature", std::vector<std::uint8_t>(png.begin(), png.begin() + 8), "the PNG file ends before its IEND chunk"},
        {"a JPEG cut inside a segment", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 30), "the JPEG segment at byte 20 runs past"},
        {"a JPEG without a frame header", {0xFF, 0xD8, 0xFF, 0xD9}, "the JPEG file has no frame header"},
        {"a JPEG with data in place of a marker", {0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0x12}, "the JPEG file has no marker at byte 6"},
    });
}

TEST(SdlPlatform, TextWithTheDefaultFontWrapsIntoLines) {
    SdlPlatform platform;
    Testing::TestWorld world;
    GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<UI::Canvas>();
    GameObject* label = GameObject::Create("Label", &canvas->transform(), TransformKind::Rect);
    // The cast to a reference throws if the object was not created with a Rect transform.
    dynamic_cast<RectTransform&>(label->transform()).SetSizeDelta({120, 300});
    auto* text = label->AddComponent<UI::Text>();
    text->SetFontSize(24);
    text->SetText("hello world, again");
    // Lays the text out at once, without a frame; the lines are read only after this.
    UI::Canvas::ForceUpdateCanvases();
    std::vector<int> starts;
    for (const UI::UILineInfo& line : text->lines()) starts.push_back(line.startCharIdx);
    // A space stays on the line it ends: "hello " fills indices 0 to 5 and "world, " 6 to 12, so
    // the third line starts at 13.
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
    // An offscreen backend has window id 0, for which SDL finds no window; ScreenPoint then keeps
    // a scale of 1.
    platform.Attach(world.world(), *backend);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.x = 50;
    event.button.y = 50;
    SDL_PushEvent(&event);
    // SDL_PushEvent copies the event, so the same variable can be refilled. Both events wait in
    // the queue and are handled in one step.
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
    // x is 0.5 * 200 = 100; y is (1 - 0.25) * 100 = 75, as fractions run down from the top and
    // screen points up from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 75));

    // SDL_Event is a union, so it is cleared to keep the finger's values out of the button fields.
    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.which = 0;
    event.button.x = 10;
    event.button.y = 20;
    SDL_PushEvent(&event);
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // 20 down from the top of a 100-pixel frame is 80 up from the bottom.
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(10, 80));

    event = SDL_Event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    world.Step();
    EXPECT_TRUE(world.loop().quitRequested());
}

TEST(SdlPlatform, AWorldThatEndsFirstDetachesThePlatform) {
    SdlPlatform platform;
    // Made outside the block, so that it outlives the first world and can serve the second.
    auto backend = SdlRenderBackend::CreateOffscreen(8, 8);
    {
        Testing::TestWorld world;
        platform.Attach(world.world(), *backend);
        world.Step();
    }
    // The end of the world has already cleared the platform's world pointer, so this returns at
    // once. The Detach at the end of the test meets a living world and takes the full path.
    platform.Detach();  // nothing left to detach from
    Testing::TestWorld next;
    platform.Attach(next.world(), *backend);
    next.Step();
    platform.Detach();
}

}  // namespace
}  // namespace Engine
