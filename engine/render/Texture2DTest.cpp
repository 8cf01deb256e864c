/*
 * Checks the texture's size checks, wrap modes and readability on their own, then its traffic with
 * the renderer through a backend that records uploads and releases. The rendering tests need a
 * world, a backend set on the current render system, a camera and a sprite renderer showing the
 * texture; each world.Step() then plays one frame.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

TEST(Texture2D, RawBytesOfTheWrongSizeAreRefused) {
    Testing::LogCapture log;
    Texture2D rgba(3, 2);
    Texture2D alpha(3, 2, TextureFormat::Alpha8);
    // 3 x 2 pixels take 6 bytes as Alpha8 and 24 as RGBA32, so each buffer fits one texture and is
    // refused by the other.
    const std::vector<std::uint8_t> six(6, 200), twentyFour(24, 100);
    EXPECT_FALSE(rgba.LoadRawTextureData(six));
    EXPECT_TRUE(rgba.LoadRawTextureData(twentyFour));
    EXPECT_TRUE(alpha.LoadRawTextureData(six));
    EXPECT_FALSE(alpha.LoadRawTextureData(twentyFour));
    EXPECT_EQ(log.Count(LogLevel::Error, "LoadRawTextureData"), 2);
    EXPECT_EQ(Color32(rgba.GetPixel(2, 1)), Color32(100, 100, 100, 100));
    EXPECT_EQ(Color32(alpha.GetPixel(0, 0)), Color32(255, 255, 255, 200));
}

TEST(Texture2D, ReadsHonourTheWrapModeAndUnreadableTexturesRefuse) {
    Testing::LogCapture log;
    Texture2D texture(2, 1);
    texture.SetPixel(0, 0, Color::red);
    texture.SetPixel(1, 0, Color::blue);
    EXPECT_EQ(texture.GetPixel(5, 0), Color::blue);  // clamped
    texture.SetWrapMode(TextureWrapMode::Repeat);
    EXPECT_EQ(texture.GetPixel(2, 0), Color::red);
    EXPECT_EQ(texture.GetPixel(-1, 0), Color::blue);
    // x = 0.5 * 2 - 0.5 = 0.5, halfway between the red and the blue pixel, so each of the two
    // channels comes out at one half.
    const Color middle = texture.GetPixelBilinear(0.5f, 0.5f);
    EXPECT_NEAR(middle.r, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.b, 0.5f, 1e-5f);
    texture.Apply(true);
    EXPECT_FALSE(texture.isReadable());
    EXPECT_EQ(texture.GetPixel(0, 0), Color::clear);
    // One error from the one GetPixel above; Apply(true) and isReadable log nothing.
    EXPECT_EQ(log.Count(LogLevel::Error, "not readable"), 1);
}

// The paint surface applies its pixels after every stroke of a frame; the screen must see one
// upload a frame for them, and none in frames without changes.
TEST(Texture2D, SeveralAppliesInOneFrameUploadOnce) {
    Testing::TestWorld world;
    NullRenderBackend backend;
    RenderSystem::Current().SetBackend(&backend);
    GameObject::Create("Camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -10});
    Texture2D texture(8, 8);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 8, 8));
    GameObject::Create("Surface")->AddComponent<SpriteRenderer>()->SetSprite(sprite.get());

    texture.Apply();
    world.Step();
    EXPECT_EQ(backend.UploadCount(texture, 0), 1);

    std::vector<std::uint8_t> bytes(8 * 8 * 4, 255);
    texture.LoadRawTextureData(bytes);
    texture.Apply();
    // Different bytes the second time, so the pixels really change twice between the two frames.
    bytes.assign(bytes.size(), 7);
    texture.LoadRawTextureData(bytes);
    texture.Apply();
    world.Step();
    EXPECT_EQ(backend.UploadCount(texture, 1), 1);

    world.Step();
    EXPECT_EQ(backend.UploadCount(texture, 2), 0);
    // Without a frame index the count covers the whole run: 1 + 1 + 0.
    EXPECT_EQ(backend.UploadCount(texture), 2);
}

TEST(Texture2D, DestroyedTexturesAreReleasedByTheBackend) {
    Testing::TestWorld world;
    NullRenderBackend backend;
    RenderSystem::Current().SetBackend(&backend);
    GameObject::Create("Camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -10});
    auto texture = std::make_unique<Texture2D>(2, 2);
    // Taken now because the handle is compared after the texture is gone.
    const InstanceHandle handle = texture->handle();
    // Passing a reference leaves ownership with the test, so the reset below destroys the texture
    // while the sprite is still in use.
    auto sprite = Sprite::Create(*texture, Rect(0, 0, 2, 2));
    GameObject::Create("Sprite")->AddComponent<SpriteRenderer>()->SetSprite(sprite.get());
    world.Step();
    texture.reset();
    world.Step();
    EXPECT_EQ(backend.released(), std::vector<InstanceHandle>{handle});
}

}  // namespace
}  // namespace Engine
