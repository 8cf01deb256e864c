/*
 * Checks the stamp operations on small inputs whose expected bytes can be worked out by hand. Most
 * cases use a ramp that stores each pixel's position in its colour, so a result shows which source
 * pixels it came from.
 */
#include "paint/PixelsData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture2D.h"

namespace Tintora {
namespace {

// A stamp whose pixel (x, y) is (10 x, 10 y, 7, 255).
PixelsData Ramp(int width, int height) {
    PixelsData data({}, width, height);
    for (int y = 0; y < height; ++y) {
        // Appending x within y gives the row-major order; the values fit a byte up to coordinate
        // 25.
        for (int x = 0; x < width; ++x) data.Pixels.insert(data.Pixels.end(), {static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * y), 7, 255});
    }
    return data;
}

const std::uint8_t* At(const PixelsData& data, int x, int y) { return &data.Pixels[static_cast<std::size_t>(y * data.Width + x) * 4]; }

TEST(PixelsData, ReadsTexturesAsBytes) {
    Engine::Texture2D colour(2, 1);
    colour.SetPixels32(std::vector<Engine::Color32>{{1, 2, 3, 4}, {250, 251, 252, 253}});
    EXPECT_EQ(PixelsData::FromTexture(&colour)->Pixels, (std::vector<std::uint8_t>{1, 2, 3, 4, 250, 251, 252, 253}));
    Engine::Texture2D alpha(2, 1, Engine::TextureFormat::Alpha8);
    alpha.LoadRawTextureData(std::vector<std::uint8_t>{9, 200});
    EXPECT_EQ(PixelsData::FromTexture(&alpha)->Pixels, (std::vector<std::uint8_t>{255, 255, 255, 9, 255, 255, 255, 200}));
    // Makes the texture unreadable, so it must come after the read of its pixels above.
    colour.Apply(true);
    EXPECT_FALSE(PixelsData::FromTexture(&colour));
    EXPECT_FALSE(PixelsData::FromTexture(nullptr));
}

TEST(PixelsData, AnUnturnedStampComesOutAPixelSmallerAndHalfAPixelOver) {
    // The sampling starts at (0.5, 0.5), so output column 3 reads source x = 3.5, the mean of 30
    // and 40, which is 35.
    const PixelsData turned = RotatePixels(Ramp(5, 4), 0);
    ASSERT_EQ(turned.Width, 4);
    ASSERT_EQ(turned.Height, 3);
    // Sampled half a pixel in: the mean of each 2 x 2 block of the source.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(At(turned, x, y)[0], 10 * x + 5);
            EXPECT_EQ(At(turned, x, y)[1], 10 * y + 5);
            EXPECT_EQ(At(turned, x, y)[2], 7);
            EXPECT_EQ(At(turned, x, y)[3], 255);
        }
    }
}

TEST(PixelsData, ATurnedStampFitsTheTurnedCornersAndLeavesTheRestClear) {
    PixelsData square({}, 20, 20);
    square.Pixels.assign(20 * 20 * 4, 200);
    const PixelsData turned = RotatePixels(square, 3.14159265f / 4);
    // 19 * 1.4142 is about 26.87, so 27. The check allows one pixel either way because the size
    // comes from rounded float sines and cosines.
    const int expected = static_cast<int>(std::ceil(19 * std::sqrt(2.f)));
    EXPECT_NEAR(turned.Width, expected, 1);
    EXPECT_EQ(turned.Width, turned.Height);
    // With a box of 27, output (0, 0) maps to a source x of about 10 - 19.1 = -9.1, left of the
    // square.
    EXPECT_EQ(At(turned, 0, 0)[3], 0) << "corners of the box lie outside the turned square";
    EXPECT_EQ(At(turned, turned.Width - 1, turned.Height - 1)[3], 0);
    EXPECT_EQ(At(turned, turned.Width / 2, turned.Height / 2)[3], 200);
}

TEST(PixelsData, ScalingPicksSourcePixelsRoundingUp) {
    struct Case {
        float factor;
        int width, height;
        std::vector<int> columns;  // the source column of each output column
    } cases[] = {
        {1, 4, 3, {0, 1, 2, 3}},
        {0.5f, 2, 2, {0, 2}},
        {0.3f, 2, 1, {0, 3}},   // ceil(1 / 0.3) = 4, clamped to the last column
        {0.01f, 1, 1, {0}},
        {2, 8, 6, {0, 1, 1, 2, 2, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        const PixelsData scaled = ScalePixels(Ramp(4, 3), c.factor);
        ASSERT_EQ(scaled.Width, c.width);
        ASSERT_EQ(scaled.Height, c.height);
        // Red holds ten times the source column, so it tells which column was copied; output row 0
        // always comes from source row 0.
        for (int x = 0; x < c.width; ++x) EXPECT_EQ(At(scaled, x, 0)[0], 10 * c.columns[static_cast<std::size_t>(x)]);
    }
}

TEST(PixelsData, ApplyColorKeepsAlpha) {
    // One pixel has alpha 0 to show that it takes the colour too, and the colour's own alpha of
    // 255 must not appear in the result.
    PixelsData data({1, 2, 3, 0, 4, 5, 6, 77}, 2, 1);
    EXPECT_EQ(ApplyColor(data, Engine::Color32(9, 8, 7, 255)).Pixels, (std::vector<std::uint8_t>{9, 8, 7, 0, 9, 8, 7, 77}));
}

}  // namespace
}  // namespace Tintora
