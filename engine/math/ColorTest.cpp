/*
 * Exercises the float colour: conversion to and from hue, saturation and value, channels above 1,
 * arithmetic, blending and text. The first test runs each table row forwards and then feeds the
 * computed values back, so the two conversions check each other. The later tests pin single
 * results with values simple enough to work out by hand.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Color, HsvRoundTrip) {
    struct Case {
        const char* name;
        Color rgb;
        // Hue is a fraction of a full turn: orange, halfway from red (0) to yellow (1/6), is 1/12,
        // and pink, the same step the other way, wraps to 11/12.
        float h, s, v;
    } cases[] = {
        {"red", Color::red, 0.f, 1.f, 1.f},
        {"green", Color::green, 1.f / 3.f, 1.f, 1.f},
        {"blue", Color::blue, 2.f / 3.f, 1.f, 1.f},
        {"magenta", Color::magenta, 5.f / 6.f, 1.f, 1.f},
        {"orange", Color(1.f, 0.5f, 0.f), 1.f / 12.f, 1.f, 1.f},
        {"pink", Color(1.f, 0.f, 0.5f), 11.f / 12.f, 1.f, 1.f},
        {"dull teal", Color(0.2f, 0.4f, 0.4f), 0.5f, 0.5f, 0.4f},
        {"grey", Color::gray, 0.f, 0.f, 0.5f},
        {"black", Color::black, 0.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These start values lie outside the expected ranges, so an output that is never written
        // fails the checks.
        float h = -1.f, s = -1.f, v = -1.f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
    EXPECT_EQ(Color::HSVToRGB(1.f, 1.f, 1.f), Color::red) << "hue 1 is a full turn";
    // -1/6 of a turn is the same hue as 5/6, which the table above lists for magenta.
    EXPECT_EQ(Color::HSVToRGB(-1.f / 6.f, 1.f, 1.f), Color::magenta) << "hue wraps";
}

TEST(Color, HdrValuesAreKeptOrClamped) {
    EXPECT_EQ(Color::HSVToRGB(0.f, 0.5f, 2.f), Color(2.f, 1.f, 1.f));
    // With false as the last argument the red channel of 2 is cut to 1, where green and blue
    // already are.
    EXPECT_EQ(Color::HSVToRGB(0.f, 0.5f, 2.f, false), Color(1.f, 1.f, 1.f));
    // Zero saturation makes all channels equal the value, and the limit must hold there too.
    EXPECT_EQ(Color::HSVToRGB(0.f, 0.f, 2.f, false), Color::white);
    float h = 0.f, s = 0.f, v = 0.f;
    Color::RGBToHSV(Color(2.f, 1.f, 1.f), h, s, v);
    EXPECT_FLOAT_EQ(v, 2.f);
    EXPECT_FLOAT_EQ(s, 0.5f);
}

TEST(Color, ArithmeticAndInterpolation) {
    EXPECT_EQ(Color(1.f, 0.5f, 0.25f, 1.f) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::clear, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f)) << "alpha too";
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, 2.f), Color(2.f, 2.f, 2.f, 1.f));
    EXPECT_EQ(Color(), Color::clear);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.f);
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.f);
    // The alpha of 5 would win if it were counted.
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f, 5.f).maxColorComponent(), 0.9f)
        << "alpha is not a colour channel";
    EXPECT_EQ(Color::yellow.ToString(), "RGBA(1.000, 0.922, 0.016, 1.000)");
}

}  // namespace
}  // namespace Engine
