/*
 * Checks the blending code against BlendPixel, which serves as the reference. Worked cases first
 * pin BlendPixel itself; the later tests then compare the bytes of the scalar, vector, dispatched
 * and prepared paths with what BlendPixel gives for the same input. The comparisons are exact, so
 * a change of rounding in one path fails. The paint is copied before each path runs, because
 * blending works in place.
 */
#include "paint/Detail/Blend.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "paint/Detail/PreparedStamp.h"

namespace Tintora::Detail {
namespace {

// The weight is this times the stamp alpha, clamped to 1: alpha 249 gives 0.996 and alpha 250 is
// the first to reach 1.
constexpr float kStrength = 0.004f;

using Pixel = std::array<std::uint8_t, 4>;

// Takes the paint by value, so BlendPixel changes a copy and the caller's case data stays as
// written.
Pixel Blended(Pixel paint, Pixel stamp, float shade = 1.f) {
    BlendPixel(paint.data(), stamp.data(), kStrength, shade);
    return paint;
}

TEST(Blend, FollowsThePaintRule) {
    struct Case {
        const char* name;
        Pixel paint, stamp, expected;
    } cases[] = {
        {"opaque stamp replaces the colour", {100, 200, 0, 255}, {200, 0, 255, 255}, {200, 0, 255, 255}},
        {"alpha 250 is the first to replace outright", {0, 255, 10, 255}, {255, 0, 200, 250}, {255, 0, 200, 255}},
        {"alpha 249 stops just short (trunc)", {0, 255, 10, 255}, {255, 0, 200, 249}, {253, 1, 199, 255}},
        {"alpha 100 moves 40 % of the way", {100, 200, 0, 255}, {200, 0, 255, 100}, {140, 120, 102, 255}},
        {"a move below one step is truncated away", {10, 10, 10, 255}, {11, 12, 9, 100}, {10, 10, 9, 255}},
        {"stamp alpha 0 changes nothing", {10, 20, 30, 255}, {255, 255, 255, 0}, {10, 20, 30, 255}},
        {"paint alpha 0 is never painted", {10, 20, 30, 0}, {255, 255, 255, 255}, {10, 20, 30, 0}},
        {"the paint alpha is never changed", {10, 20, 30, 7}, {255, 255, 255, 255}, {255, 255, 255, 7}},
    };
    // At alpha 249 the weight 0.996 takes 0 towards 255 to 253.98, stored as 253. At alpha 100 the
    // weight is 0.4: 10 towards 11 gives 10.4 and stays 10, while 10 towards 9 gives 9.6 and
    // becomes 9, since the fraction is cut off in both directions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Blended(c.paint, c.stamp), c.expected);
    }
}

TEST(Blend, ShadeScalesTheStampColourBeforeTheBlend) {
    // Alpha 255 gives a weight of 1.02, clamped to 1, so the result is the shaded stamp itself:
    // 200 * 0.85 = 170 and 100 * 0.85 = 85.
    EXPECT_EQ(Blended({255, 255, 255, 255}, {200, 100, 0, 255}, 0.85f), (Pixel{170, 85, 0, 255}));
}

// Every paint byte under every stamp byte at every stamp alpha, through each way of blending:
// exactly the reference's bytes. Rows are 259 pixels so the vector code meets its tails too.
TEST(Blend, EveryImplementationGivesTheReferenceBytes) {
    constexpr int kWidth = 259;
    std::vector<std::uint8_t> stamp(kWidth * 256 * 4), paint(stamp.size()), expected(stamp.size()), actual(stamp.size());
    for (const float shade : {1.f, 0.775f, 0.85f, 0.925f}) {
        const BlendRule rule(kStrength, shade);
        // Under a shade other than 1, 18 alphas are run: the 16 multiples of 17 from 0 to 255,
        // plus 249 and 250 on either side of the opaque threshold.
        for (int alpha = 0; alpha < 256; ++alpha) {
            // The shades of Scatter at a few weights; the plain rule at every one.
            if (shade != 1.f && alpha % 17 != 0 && alpha != 249 && alpha != 250) continue;
            for (int y = 0; y < 256; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
                    // Columns 0 to 255 hold every byte value once and 256 to 258 repeat 0 to 2;
                    // 259 = 32 * 8 + 3, so those three form the tail.
                    const int p = x % 256;
                    stamp[i] = static_cast<std::uint8_t>(y);
                    stamp[i + 1] = static_cast<std::uint8_t>(255 - y);
                    stamp[i + 2] = static_cast<std::uint8_t>(y ^ 0x5a);
                    stamp[i + 3] = static_cast<std::uint8_t>(alpha);
                    paint[i] = static_cast<std::uint8_t>(p);
                    paint[i + 1] = static_cast<std::uint8_t>(p ^ 0xa5);
                    paint[i + 2] = static_cast<std::uint8_t>(255 - p);
                    // Alpha 0 occurs only in column 257, inside the tail; elsewhere the paint
                    // alpha runs from 1 to 255.
                    paint[i + 3] = x == 257 ? 0 : static_cast<std::uint8_t>(1 + p % 255);
                }
            }
            expected = paint;
            for (std::size_t i = 0; i < expected.size(); i += 4) BlendPixel(&expected[i], &stamp[i], kStrength, shade);

            // A false result makes the caller leave the test, so the first mismatch is reported
            // once instead of again at later alphas.
            auto check = [&](const char* how) {
                if (actual != expected) {
                    ADD_FAILURE() << how << " differs at shade " << shade << ", alpha " << alpha;
                    return false;
                }
                return true;
            };
            actual = paint;
            BlendRectScalar({actual.data(), kWidth}, {stamp.data(), kWidth}, kWidth, 256, rule);
            if (!check("scalar")) return;
            // On a processor without AVX2 the vector function's instructions could not run, so the
            // call depends on this check.
            if (HasVectorBlend()) {
                actual = paint;
                BlendRectVector({actual.data(), kWidth}, {stamp.data(), kWidth}, kWidth, 256, rule);
                if (!check("vector")) return;
            }
            if (shade == 1.f) {
                PreparedStamp prepared;
                prepared.Prepare(stamp, kWidth, 256, rule);
                actual = paint;
                prepared.Blend({actual.data(), kWidth}, kWidth, 0, 0, kWidth, 256);
                if (!check("prepared")) return;
            }
        }
    }
}

// Stamps of mixed alphas (transparent, partial, opaque side by side) blended in parts at random
// places, as brushes clipped at the picture's edges are.
TEST(Blend, PartsOfMixedStampsGiveTheReferenceBytes) {
    std::mt19937 random(7);
    auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xff); };
    constexpr int kStamp = 37, kPaint = 64;
    std::vector<std::uint8_t> stamp(kStamp * kStamp * 4);
    for (std::size_t i = 0; i < stamp.size(); i += 4) {
        for (int c = 0; c < 3; ++c) stamp[i + c] = byte();
        const int kind = static_cast<int>(random() % 3);
        stamp[i + 3] = kind == 0 ? 0 : kind == 1 ? 255 : byte();
    }
    // A run of opaque pixels in every row, for the copying short cut.
    for (int y = 0; y < kStamp; ++y) {
        // Twenty-five opaque pixels hold at least two whole blocks of eight wherever a part
        // begins, provided the run lies inside it.
        for (int x = 5; x < 30; ++x) stamp[(static_cast<std::size_t>(y) * kStamp + x) * 4 + 3] = 255;
    }
    std::vector<std::uint8_t> paint(kPaint * kPaint * 4);
    for (std::size_t i = 0; i < paint.size(); ++i) paint[i] = byte();
    const BlendRule rule(kStrength);
    PreparedStamp prepared;
    prepared.Prepare(stamp, kStamp, kStamp, rule);
    for (int round = 0; round < 200; ++round) {
        const int column = static_cast<int>(random() % kStamp), row = static_cast<int>(random() % kStamp);
        // The size is drawn from what is left after the start, so the part stays within the stamp:
        // column 36 allows exactly one column.
        const int columns = 1 + static_cast<int>(random() % static_cast<unsigned>(kStamp - column));
        const int rows = 1 + static_cast<int>(random() % static_cast<unsigned>(kStamp - row));
        const int left = static_cast<int>(random() % static_cast<unsigned>(kPaint - columns));
        const int top = static_cast<int>(random() % static_cast<unsigned>(kPaint - rows));
        std::vector<std::uint8_t> expected = paint;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                BlendPixel(&expected[(static_cast<std::size_t>(top + y) * kPaint + static_cast<std::size_t>(left + x)) * 4],
                           &stamp[(static_cast<std::size_t>(row + y) * kStamp + static_cast<std::size_t>(column + x)) * 4], kStrength);
            }
        }
        std::vector<std::uint8_t> viaRect = paint, viaPrepared = paint;
        const std::size_t paintStart = (static_cast<std::size_t>(top) * kPaint + static_cast<std::size_t>(left)) * 4;
        const std::size_t stampStart = (static_cast<std::size_t>(row) * kStamp + static_cast<std::size_t>(column)) * 4;
        BlendRect({&viaRect[paintStart], kPaint}, {&stamp[stampStart], kStamp}, columns, rows, rule);
        prepared.Blend({&viaPrepared[paintStart], kPaint}, kPaint - left, column, row, columns, rows);
        ASSERT_EQ(viaRect, expected) << "round " << round;
        ASSERT_EQ(viaPrepared, expected) << "round " << round;
        // Later rounds blend over this result, so they meet paint already changed by earlier
        // stamps.
        paint = expected;
    }
}

}  // namespace
}  // namespace Tintora::Detail
