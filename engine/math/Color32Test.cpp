/*
 * Checks the byte colour against the float one in both directions, then blending and printing. The
 * conversion cases sit on and beside rounding ties, where half-to-even differs from other rules.
 * Colours are compared whole, so one wrong channel fails the case.
 */
#include "engine/math/Color32.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Color32, FromColorClampsScalesAndRoundsHalfToEven) {
    struct Case {
        float channel;
        int byte;
    } cases[] = {
        {0.f, 0},          {1.f, 255},    {-0.3f, 0},    {1.7f, 255}, {0.5f, 128},  // 127.5 -> 128 (even)
        {0.5f / 255.f, 0},                                                          // 0.5 -> 0
        {1.5f / 255.f, 2},                                                          // 1.5 -> 2
        {2.5f / 255.f, 2},                                                          // 2.5 -> 2
        {0.2f, 51},        {0.999f, 255}, {0.998f, 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const Color32 converted = Color(c.channel, c.channel, c.channel, c.channel);
        EXPECT_EQ(converted, Color32(c.byte, c.byte, c.byte, c.byte));
    }
    // If scaling back did not give exactly 0.5, the table would be testing ordinary rounding
    // rather than ties.
    EXPECT_EQ(0.5f / 255.f * 255.f, 0.5f) << "the tie cases above really are ties";
    EXPECT_EQ(2.5f / 255.f * 255.f, 2.5f);
}

TEST(Color32, ToColorDividesBy255) {
    const Color c = Color32(255, 128, 0, 51);
    EXPECT_EQ(c.r, 1.f);
    EXPECT_FLOAT_EQ(c.g, 128.f / 255.f);
    EXPECT_EQ(c.b, 0.f);
    EXPECT_FLOAT_EQ(c.a, 0.2f);
    // Dividing by 255 is inexact for many bytes, so all 256 are tried to show that rounding brings
    // each one back.
    for (int byte = 0; byte < 256; ++byte) {
        const auto b = static_cast<std::uint8_t>(byte);
        ASSERT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b)) << "bytes survive a round trip";
    }
}

TEST(Color32, LerpTruncates) {
    const Color32 from{0, 0, 255, 255};
    const Color32 to{255, 10, 0, 255};
    // Red rises and blue falls through 127.5; both must give 127, where rounding would give 128.
    EXPECT_EQ(Color32::Lerp(from, to, 0.5f), Color32(127, 5, 127, 255));
    // A t of 3 is clamped to 1, so the result is the end colour itself.
    EXPECT_EQ(Color32::Lerp(from, to, 3.f), to);
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(100, 0, 0, 0), 3.f), Color32(44, 0, 0, 0))
        << "300 wraps to 44";
    EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
}

}  // namespace
}  // namespace Engine
