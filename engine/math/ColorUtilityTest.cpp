/*
 * Checks parsing of hex and named colours, rejection of malformed text, and hex output. Parsed
 * results are converted back to Color32 so that expectations can be written as bytes. The last
 * test also sends written text back through the parser, tying the two directions together.
 */
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color32.h"

namespace Engine {
namespace {

TEST(ColorUtility, ParsesHexAndNames) {
    struct Case {
        const char* text;
        Color32 expected;
    } cases[] = {
        {"#F00", {255, 0, 0, 255}},
        {"#f80c", {0xFF, 0x88, 0x00, 0xCC}},
        {"#12AbEf", {0x12, 0xAB, 0xEF, 0xFF}},
        {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"#00000000", {0, 0, 0, 0}},
        {"red", {255, 0, 0, 255}},
        {"Yellow", {255, 255, 0, 255}},  // pure yellow, unlike Color::yellow
        {"darkblue", {0, 0, 0xA0, 255}},
        {"lightblue", {0xAD, 0xD8, 0xE6, 255}},
        {"GREY", {0x80, 0x80, 0x80, 255}},
        {"green", {0, 0x80, 0, 255}},
        {"lime", {0, 255, 0, 255}},
        {"orange", {255, 0xA5, 0, 255}},
        {"magenta", {255, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Color color;
        // A failed parse ends the test here, as the colour would hold nothing worth comparing.
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color));
        EXPECT_EQ(Color32(color), c.expected);
    }
}

TEST(ColorUtility, RejectsAnythingElseAndLeavesTheColour) {
    // The hex cases cover lengths of 0, 2, 5, 7 and 9 digits. "#12 456" has six characters after
    // '#', so it passes the length check and must fail on the space.
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000", "red ",
                             " red", "gray", "pink", "#12 456"}) {
        SCOPED_TRACE(text);
        // Starting from a known colour shows whether a failed parse wrote to its output.
        Color color = Color::cyan;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color));
        EXPECT_EQ(color, Color::cyan);
    }
}

TEST(ColorUtility, WritesUpperCaseHex) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.f, 0.5f, 0.f, 0.2f)), "FF8000");
    // 0.5 becomes 128, or 80 in hex, and alpha 0.2 becomes 51, or 33.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.f, 0.5f, 0.f, 0.2f)), "FF800033");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(-1.f, 2.f, 171.f / 255.f, 1.f)), "00FFABFF") << "clamped";
    Color parsed;
    // The writer leaves out the '#' that the parser needs for hex, so it is added here.
    std::string html{"#"};
    html += ColorUtility::ToHtmlStringRGBA(Color32(1, 2, 254, 9));
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(html, parsed));
    EXPECT_EQ(Color32(parsed), Color32(1, 2, 254, 9));
}

}  // namespace
}  // namespace Engine
