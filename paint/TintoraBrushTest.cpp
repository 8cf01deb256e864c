/*
 * Taps brush buttons on a palette scene and checks what the paint surface holds afterwards: draw
 * mode, brush size, stamp width, colour and tiled pattern, plus which buttons stand tilted. The
 * first test runs every button on one shared palette, so each tap also has to undo the tilt left
 * by the one before. The others cover a repeated tap and a picture whose size was changed before
 * the tap.
 */
#include "paint/TintoraBrush.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "paint/Tintora.h"
#include "paint/testing/PaletteScene.h"

namespace Tintora {
namespace {

using Engine::Color32;
using Testing::kPaletteBlue;
using Testing::PaletteScene;

const std::vector<std::string> kBrushes = {"Pencil", "Brush", "Spray",   "Scatter", "ScatterPro",
                                           "Rail",   "Sand",  "Pattern", "Paster",  "Rainbow"};

// Folds the z angle around zero so that a small lean to either side has a small magnitude: 350
// becomes -10, while 30 stays 30.
float Tilt(const Engine::GameObject& button) {
    const float z = button.transform().eulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// The names of the brush buttons standing tilted.
std::vector<std::string> Tilted(const PaletteScene& palette) {
    std::vector<std::string> tilted;
    for (const std::string& name : kBrushes) {
        if (std::abs(Tilt(palette.Button(name))) > 1e-3f) tilted.push_back(name);
    }
    return tilted;
}

TEST(TintoraBrush, EachButtonSelectsItsKindWithItsStampAndTiltsAloneKeepingTheColour) {
    struct Case {
        const char* button;
        DrawMode kind;
        int brushSize;  // 9: left as the pencil of 9 before the tap set it
        int stampWidth;  // the brush's width: a disc of twice the size, or the texture's
    };
    // Where the button sets a size with a disc stamp, the width is twice that size, as 20 gives
    // 40. Spray, Scatter and Paster keep the 9 set before the tap, yet their width comes from the
    // texture.
    const Case cases[] = {
        {"Pencil", DrawMode::Pencil, 5, 10},
        {"Brush", DrawMode::Brush, 5, 64},
        {"Spray", DrawMode::Spray, 9, 64},
        {"Scatter", DrawMode::Scatter, 9, 48},
        {"ScatterPro", DrawMode::Pencil, 9, 18},  // selects nothing
        {"Rail", DrawMode::Rail, 20, 40},
        {"Sand", DrawMode::Sand, 20, 40},
        {"Pattern", DrawMode::Pattern, 20, 40},
        {"Paster", DrawMode::Paster, 9, 160},
        {"Rainbow", DrawMode::Rainbow, 5, 64},
    };
    PaletteScene palette;
    Tintora& surface = palette.surface();
    // One after the other, as a child tries them: each tap stands the previous button up again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        surface.SetColor(kPaletteBlue);
        // Sets a known state before each tap. A button that selects nothing therefore shows
        // Pencil, 9 and 18, and not what the previous row chose.
        surface.UsePencil(9);
        palette.Tap(c.button);
        EXPECT_EQ(surface.drawMode(), c.kind);
        EXPECT_EQ(surface.brushSize(), c.brushSize);
        EXPECT_EQ(surface.brush().Width, c.stampWidth);
        EXPECT_EQ(surface.GetColor(), kPaletteBlue) << "a brush keeps the colour";
        if (c.kind == DrawMode::Rail || c.kind == DrawMode::Sand || c.kind == DrawMode::Pattern) {
            EXPECT_EQ(surface.wipePixels().size(), 400u * 300u * 4u) << "the pattern tiled to the picture";
        }
        EXPECT_NEAR(Tilt(palette.Button(c.button)), 30, 1e-3);
        // Comparing the whole list also proves that the previous button went back upright.
        // ScatterPro tilts too, although it selects nothing.
        EXPECT_EQ(Tilted(palette), std::vector<std::string>{c.button});
    }
    EXPECT_EQ(palette.paint().log().failureCount(), 0) << palette.paint().log().Dump();
}

TEST(TintoraBrush, ChosenTwiceStaysTilted) {
    PaletteScene palette;
    palette.Tap("Sand");
    palette.Tap("Sand");
    EXPECT_EQ(Tilted(palette), std::vector<std::string>{"Sand"});
    EXPECT_EQ(palette.surface().drawMode(), DrawMode::Sand);
}

TEST(TintoraBrush, AWipeButtonTilesItsPatternAgainForAPictureOfAnotherSize) {
    for (const char* button : {"Rail", "Sand", "Pattern"}) {
        SCOPED_TRACE(button);
        // A fresh palette for each button, so a pattern tiled by an earlier one cannot satisfy the
        // size check.
        PaletteScene palette;
        Tintora& surface = palette.surface();
        surface.SetPaintTexture(&palette.paint().MakeTexture(200, 160, Testing::kWhite));
        palette.Tap(button);
        EXPECT_NE(surface.drawMode(), DrawMode::Pencil) << "the selection was refused";
        // 200 x 160 pixels of 4 bytes are 128000, against 480000 for the 400 x 300 picture the
        // scene starts with.
        EXPECT_EQ(surface.wipePixels().size(), 200u * 160u * 4u);
        EXPECT_EQ(palette.paint().log().failureCount(), 0) << palette.paint().log().Dump();
    }
}

}  // namespace
}  // namespace Tintora
