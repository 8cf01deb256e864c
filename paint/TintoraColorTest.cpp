/*
 * Taps colour buttons and checks the surface's colour, the kept brush and the height of three
 * buttons, two of which share the same red. A second test paints a real stroke to show that the
 * chosen colour reaches the picture.
 */
#include "paint/TintoraColor.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "paint/Tintora.h"
#include "paint/testing/PaletteScene.h"

namespace Tintora {
namespace {

using Engine::Color32;
using Engine::Vector2;
using Testing::kPaletteBlue;
using Testing::kPaletteRed;
using Testing::PaletteScene;

TEST(TintoraColor, ATapChoosesTheColourLowersTheButtonAndRaisesTheOthersOfAnotherColour) {
    struct Case {
        const char* tap;
        Color32 color;
        float red, blue, redToo;  // local y of each button afterwards
    };
    // The rows build on each other: Red is tapped while Red Too is still down, so both end
    // lowered, and the next tap on Blue raises both.
    const Case cases[] = {
        {"Red", kPaletteRed, -0.8f, 0, 0},
        {"Blue", kPaletteBlue, 0, -0.8f, 0},
        {"Red Too", kPaletteRed, 0, 0, -0.8f},
        // The other red keeps its place, lowered or raised.
        {"Red", kPaletteRed, -0.8f, 0, -0.8f},
        {"Blue", kPaletteBlue, 0, -0.8f, 0},
    };
    PaletteScene palette;
    Tintora& surface = palette.surface();
    // Rail is not the starting brush, so a colour tap that went back to the pencil would show.
    palette.Tap("Rail");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        palette.Tap(c.tap);
        EXPECT_EQ(surface.GetColor(), c.color);
        EXPECT_EQ(surface.drawMode(), DrawMode::Rail) << "a colour keeps the brush";
        EXPECT_FLOAT_EQ(palette.Button("Red").transform().localPosition().y, c.red);
        EXPECT_FLOAT_EQ(palette.Button("Blue").transform().localPosition().y, c.blue);
        EXPECT_FLOAT_EQ(palette.Button("Red Too").transform().localPosition().y, c.redToo);
        EXPECT_FLOAT_EQ(palette.Button("Red Too").transform().localPosition().x, 2) << "buttons move only up and down";
    }
}

TEST(TintoraColor, AStrokeAfterATapPaintsInThatColourWithTheChosenBrush) {
    PaletteScene palette;
    palette.Tap("Pencil");
    palette.Tap("Blue");
    palette.paint().Stroke(Testing::PaintScene::Path({100, 150}, {300, 150}, 8));
    EXPECT_EQ(palette.paint().PixelAt(200, 150), kPaletteBlue);
    // The stroke's centre is y = 150, so 154 lies 4 pixels away, within the size of 5, and 156
    // lies 6 away.
    EXPECT_EQ(palette.paint().PixelAt(200, 154), kPaletteBlue) << "inside the pencil's 5 pixels";
    EXPECT_FALSE(palette.paint().IsPainted(200, 156)) << "outside them";
}

}  // namespace
}  // namespace Tintora
