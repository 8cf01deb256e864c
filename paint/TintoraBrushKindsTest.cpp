/*
 * Checks how the brush kinds of Tintora are selected and what they paint. Each test builds a
 * PaintScene, picks a kind with one of the Use calls on its surface, stamps through the matching
 * Draw call, a line, a stroke or Paster, and then reads the picture back pixel by pixel. Selecting
 * comes before drawing, because the selection sets up the brush, size, colour and feedback that
 * the stamp relies on. A surface keeps its state between selections, and several tests build on
 * that by selecting more than once on one scene. Kinds with random placement, shade or scale are
 * stamped many times and judged by range or by the set of results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Resources.h"
#include "paint/Tintora.h"
#include "paint/testing/PaintScene.h"

namespace Tintora {
namespace {

using Engine::Color32;
using Engine::Texture2D;
using Engine::Vector2;
using Testing::kRed;
using Testing::kWhite;
using Testing::PaintScene;

// These differ from the red and white of the scene, so a pixel or GetColor() shows which colour
// reached it. Green stops at 200 and yellow has three distinct channels, which keeps mixed-up
// channels visible.
const Color32 kGreen{0, 200, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kYellow{250, 220, 0, 255};

// The painted pixels of the picture, as (x, y) pairs in row order.
std::vector<std::pair<int, int>> PaintedPixels(const PaintScene& scene) {
    std::vector<std::pair<int, int>> painted;
    // Rows go outside and columns inside, so the first entry is the leftmost painted pixel of the
    // lowest painted row. The scatter test takes that entry as its single stamp.
    for (int y = 0; y < scene.height(); ++y) {
        for (int x = 0; x < scene.width(); ++x) {
            if (scene.IsPainted(x, y)) painted.emplace_back(x, y);
        }
    }
    return painted;
}

// The smallest box around the painted pixels: {x0, y0, x1, y1}, inclusive; none when none is.
std::optional<std::array<int, 4>> PaintedBox(const PaintScene& scene) {
    std::optional<std::array<int, 4>> box;
    for (const auto& [x, y] : PaintedPixels(scene)) {
        // The first pixel opens the box as a single point, which gives the four lines below
        // something to widen. Row order fixes only the lowest y in advance: (3, 1) followed by (2,
        // 2) gives {2, 1, 3, 2}, so x0 still has to be compared.
        if (!box) box = std::array<int, 4>{x, y, x, y};
        (*box)[0] = std::min((*box)[0], x);
        (*box)[1] = std::min((*box)[1], y);
        (*box)[2] = std::max((*box)[2], x);
        (*box)[3] = std::max((*box)[3], y);
    }
    return box;
}

// Gives an empty name when no clip is set, so that the table can write "no sound" as an empty
// string instead of treating null apart.
std::string ClipName(const Tintora& surface) {
    const auto& clip = surface.audioSource()->clip();
    return clip ? clip->name() : "";
}

// Like ClipName, turns a missing effect into an empty name; the plain pattern selections count on
// that.
std::string EffectName(const Tintora& surface) { return surface.particleEffect() != nullptr ? surface.particleEffect()->name() : ""; }

// What each selection sets, from the same state: the pencil of size 7 in red.
TEST(TintoraBrushKinds, EachSelectionSetsItsKindSizeColoursAndFeedback) {
    // One selection and the full state expected after it. Values the selection leaves alone are
    // listed too, as they were before it: size 7, red, and a pencil disc 14 pixels wide.
    struct Case {
        const char* name;
        std::function<void(Tintora&, PaintScene&, Texture2D&)> select;
        DrawMode kind;
        // The brush size, which is not always what was passed or what was there before. UseBrush
        // and UseRainbow set 5 even after a pencil of 7, and UseRainbow(6) still reports 5
        // although its disc is 12 wide. Spray, scatter and paster keep the 7.
        int size;
        Color32 color;
        // Whether a colour list is in force. With a list the paint colour stays as it was, so
        // those rows expect red.
        bool list;
        bool several;
        const char* effect;
        const char* clip;
        int brushWidth;  // 0: the texture's; several brushes leave the pencil's disc
    };
    // Captured by reference in the rows that pass a colour list and compared again in the loop, so
    // it has to live as long as the table.
    const std::vector<Color32> list = {kBlue, kYellow};
    // Discs are twice the size wide: pencil 9 gives 18, rail 12 gives 24, sand 3 gives 6, pattern
    // 20 gives 40. Selections that take a texture as the stamp itself have the texture's width
    // instead, written as 0.
    const Case cases[] = {
        {"UsePencil(size)", [](Tintora& s, PaintScene&, Texture2D&) { s.UsePencil(9); }, DrawMode::Pencil, 9, kRed, false, false,
         "PencilParticle", "pencil", 18},
        {"UsePencil(colour, size, ...)", [](Tintora& s, PaintScene&, Texture2D&) { s.UsePencil(kGreen, 4, {}, nullptr); },
         DrawMode::Pencil, 4, kGreen, false, false, "PencilParticle", "pencil", 8},
        {"UseBrush(texture)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UseBrush(&t); }, DrawMode::Brush, 5, kRed, false, false,
         "BrushParticle", "brush", 0},
        {"UseBrush(texture, colour, ...)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UseBrush(&t, kGreen, {}, nullptr); },
         DrawMode::Brush, 5, kGreen, false, false, "BrushParticle", "brush", 0},
        {"UseRainbow(texture, ...)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UseRainbow(&t, {}, nullptr); }, DrawMode::Rainbow,
         5, kRed, false, false, "BrushParticle", "brush", 0},
        {"UseRainbow(size, ...)", [](Tintora& s, PaintScene&, Texture2D&) { s.UseRainbow(6, {}, nullptr); }, DrawMode::Rainbow, 5,
         kRed, false, false, "BrushParticle", "brush", 12},
        {"UseSpray(texture)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UseSpray(&t); }, DrawMode::Spray, 7, kRed, false, false,
         "SprayParticle", "spray", 0},
        {"UseSpray(texture, colour, ...)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UseSpray(&t, kGreen, {}, nullptr); },
         DrawMode::Spray, 7, kGreen, false, false, "SprayParticle", "spray", 0},
        {"UseScatter(texture, ...)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UseScatter(&t, {}, nullptr); }, DrawMode::Scatter,
         7, kRed, false, false, "ScatterParticle", "spray", 0},
        {"UseScatter(texture, colour, ...)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UseScatter(&t, kGreen, {}, nullptr); },
         DrawMode::Scatter, 7, kGreen, false, false, "ScatterParticle", "spray", 0},
        {"UseScatter(texture, list, ...)", [&](Tintora& s, PaintScene&, Texture2D& t) { s.UseScatter(&t, list, {}, nullptr); },
         DrawMode::Scatter, 7, kRed, true, false, "ScatterParticle", "spray", 0},
        {"UseScatterPro(texture, colour, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UseScatterPro(&t, kGreen, 0.5f, 0.25f, {}, nullptr); }, DrawMode::ScatterPro, 7,
         kGreen, false, false, "ScatterParticle", "spray", 0},
        {"UseScatterPro(texture, list, ...)",
         [&](Tintora& s, PaintScene&, Texture2D& t) { s.UseScatterPro(&t, list, 0.5f, 0.25f, {}, nullptr); }, DrawMode::ScatterPro, 7,
         kRed, true, false, "ScatterParticle", "spray", 0},
        {"UseScatterPro(textures, colour, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UseScatterPro({&t, &t}, kGreen, 0.5f, 0.25f, {}, nullptr); },
         DrawMode::ScatterPro, 7, kGreen, false, true, "ScatterParticle", "spray", 14},
        {"UseScatterPro(textures, list, ...)",
         [&](Tintora& s, PaintScene&, Texture2D& t) { s.UseScatterPro({&t, &t}, list, 0.5f, 0.25f, {}, nullptr); },
         DrawMode::ScatterPro, 7, kRed, true, true, "ScatterParticle", "spray", 14},
        {"UsePaster(texture, auto)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UsePaster(&t, false); }, DrawMode::Paster, 7, kRed,
         false, false, "PencilParticle", "pencil", 0},
        {"UseRail(texture, size, ...)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UseRail(&t, 12, {}, nullptr); }, DrawMode::Rail,
         12, kRed, false, false, "WipeParticle", "spray", 24},
        {"UseRail(texture, size, colour, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UseRail(&t, 12, kGreen, {}, nullptr); }, DrawMode::Rail, 12, kGreen, false,
         false, "WipeParticle", "spray", 24},
        {"UseRail(pixels, size, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UseRail(s.PreReadTex(&t), 12, {}, nullptr); }, DrawMode::Rail, 12, kRed, false,
         false, "WipeParticle", "spray", 24},
        {"UseRail(pixels, size, colour, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UseRail(s.PreReadTex(&t), 12, kGreen, {}, nullptr); }, DrawMode::Rail, 12,
         kGreen, false, false, "WipeParticle", "spray", 24},
        {"UseSand(texture, size, ...)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UseSand(&t, 3, {}, nullptr); }, DrawMode::Sand,
         3, kRed, false, false, "BrushParticle", "brush", 6},
        {"UseSand(texture, size, colour, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UseSand(&t, 3, kGreen, {}, nullptr); }, DrawMode::Sand, 3, kGreen, false, false,
         "BrushParticle", "brush", 6},
        {"UseSand(pixels, size, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UseSand(s.PreReadTex(&t), 3, {}, nullptr); }, DrawMode::Sand, 3, kRed, false,
         false, "BrushParticle", "brush", 6},
        {"UseSand(pixels, size, colour, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UseSand(s.PreReadTex(&t), 3, kGreen, {}, nullptr); }, DrawMode::Sand, 3, kGreen,
         false, false, "BrushParticle", "brush", 6},
        {"UsePattern(texture, size, ...)", [](Tintora& s, PaintScene&, Texture2D& t) { s.UsePattern(&t, 20, {}, nullptr); },
         DrawMode::Pattern, 20, kRed, false, false, "", "", 40},
        {"UsePattern(texture, size, colour, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UsePattern(&t, 20, kGreen, {}, nullptr); }, DrawMode::Pattern, 20, kGreen, false,
         false, "", "", 40},
        {"UsePattern(pixels, size, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UsePattern(s.PreReadTex(&t), 20, {}, nullptr); }, DrawMode::Pattern, 20, kRed,
         false, false, "", "", 40},
        {"UsePattern(pixels, size, colour, ...)",
         [](Tintora& s, PaintScene&, Texture2D& t) { s.UsePattern(s.PreReadTex(&t), 20, kGreen, {}, nullptr); }, DrawMode::Pattern, 20,
         kGreen, false, false, "", "", 40},
        {"a given effect and sound",
         [](Tintora& s, PaintScene&, Texture2D& t) {
             // An effect and a clip that are passed in take the place of the kind's own. Pattern
             // suits this row because it has neither by default, so the names found afterwards can
             // only come from these arguments.
             Engine::GameObject* effect = Engine::GameObject::Create("MyEffect");
             effect->AddComponent<Engine::Particles::ParticleSystem>();
             Engine::Audio::AudioClip* clip = Engine::Resources::Load<Engine::Audio::AudioClip>("Tintora/brush");
             s.UsePattern(&t, 20, ParticleTemplate(Engine::Ref<Engine::Object>(effect)), clip);
         },
         DrawMode::Pattern, 20, kRed, false, false, "MyEffect", "brush", 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each row, so that no selection inherits size, colour, list or effect
        // from the row before.
        PaintScene scene(32, 24);
        Tintora& surface = scene.surface();
        Texture2D& texture = scene.MakeTexture(6, 4, Color32(10, 20, 30, 200));
        // The known starting point. A kind that does not set a size must still show 7 afterwards,
        // and one that leaves the brush alone must still show the 14 pixel disc.
        surface.UsePencil(7);
        c.select(surface, scene, texture);
        EXPECT_EQ(surface.drawMode(), c.kind);
        EXPECT_EQ(surface.brushSize(), c.size);
        EXPECT_EQ(surface.GetColor(), c.color);
        EXPECT_EQ(surface.needCustomColors(), c.list);
        EXPECT_EQ(surface.needMultBrushes(), c.several);
        EXPECT_EQ(EffectName(surface), c.effect);
        EXPECT_EQ(ClipName(surface), c.clip);
        // 6 is the width of the texture made above, meant by a 0 in the table.
        EXPECT_EQ(surface.brush().Width, c.brushWidth != 0 ? c.brushWidth : 6);
        if (c.list) {
            EXPECT_EQ(surface.customColors(), list);
        }
        if (c.several) {
            EXPECT_EQ(surface.multBrushes().size(), 2u);
        }
        // Plain pattern selections have no particle system to look at, and Paster is left out of
        // the colour check. For the rest, selecting alone takes the paint colour over into the
        // particles but starts no emission, and the rate over time is 0.
        if (surface.particleSystem() != nullptr && c.kind != DrawMode::Paster) {
            EXPECT_EQ(Color32(surface.particleSystem()->main().startColor.color), c.color);
            EXPECT_FALSE(surface.particleSystem()->isEmitting());
            EXPECT_EQ(surface.particleSystem()->emission().rateOverTime, 0.f);
        }
        const bool wipe = c.kind == DrawMode::Rail || c.kind == DrawMode::Sand || c.kind == DrawMode::Pattern;
        // Rail, sand and pattern hold a buffer as large as the picture, not as the 6 by 4 texture:
        // 32 * 24 pixels of 4 bytes, 3072 in all. After any other selection it is empty.
        EXPECT_EQ(surface.wipePixels().size(), wipe ? 32u * 24u * 4u : 0u);
        EXPECT_EQ(scene.log().failureCount(), 0) << scene.log().Dump();
    }
}

// Follows one surface through four selections, so each expectation also depends on the steps
// before it. The second texture pixel has alpha 0 to show that colour and alpha are handled apart.
TEST(TintoraBrushKinds, StampsRecolourTheirBrushButPasterKeepsItsOwnColours) {
    PaintScene scene(32, 24);
    Tintora& surface = scene.surface();
    Texture2D& texture = scene.MakeTexture(2, 1, std::vector<Color32>{{10, 20, 30, 200}, {40, 50, 60, 0}});
    surface.UseBrush(&texture, kGreen, {}, nullptr);
    // Red, green and blue are replaced and alpha is kept: (10, 20, 30, 200) becomes (0, 200, 0,
    // 200). The transparent pixel is recoloured too and stays transparent.
    EXPECT_EQ(surface.brush().Pixels, (std::vector<std::uint8_t>{0, 200, 0, 200, 0, 200, 0, 0}));
    surface.UseScatter(&texture, std::vector<Color32>{kBlue}, {}, nullptr);
    EXPECT_EQ(surface.brush().Pixels, (std::vector<std::uint8_t>{10, 20, 30, 200, 40, 50, 60, 0})) << "a list leaves the brush as read";
    surface.UsePaster(&texture, true);
    surface.SetColor(kRed);
    surface.SetColor(kYellow);
    // Still the green given to UseBrush: neither the scatter list nor the two SetColor calls
    // replaced it.
    EXPECT_EQ(surface.GetColor(), kGreen) << "SetColor changes nothing in Paster";
    EXPECT_EQ(surface.brush().Pixels, (std::vector<std::uint8_t>{10, 20, 30, 200, 40, 50, 60, 0}));
    // The rail, sand and pattern stamps are an opaque disc: (i - r)^2 + (j - r)^2 < r^2.
    surface.UseRail(&texture, 2, {}, nullptr);
    // Size 2 gives a 4 by 4 brush with its centre at (2, 2). Row 0 and column 0 stay empty since
    // (0 - 2)^2 is already 4 and the test is strictly less, while the corner (1, 1) gives 1 + 1 =
    // 2 and is in. That leaves nine pixels.
    std::vector<std::uint8_t> disc(4 * 4 * 4, 0);
    for (const auto& [i, j] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}) {
        // Four bytes a pixel, in rows of four: (1, 2) begins at byte (1 * 4 + 2) * 4 = 24. All
        // four bytes are 255, so the disc is white and opaque whatever the paint colour is.
        std::fill_n(&disc[static_cast<std::size_t>(i * 4 + j) * 4], 4, 255);
    }
    EXPECT_EQ(surface.brush().Pixels, disc);
}

// Stamp positions of the line walk, drawn with a one-pixel brush (Paster keeps `_BrushSize`).
TEST(TintoraBrushKinds, TheLineWalkStampsEveryHalfBrushSizePlusOnePixels) {
    using Points = std::vector<std::pair<int, int>>;
    // Every pixel of the walk from (0, 0) to (2, 8). It advances one row at a time, and x follows
    // y / 4 rounded to the nearest with halves going down: y = 2 gives 0.5 and stays at 0, y = 6
    // gives 1.5 and stays at 1.
    const Points steep = {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 7}, {2, 8}};
    struct Case {
        const char* name;
        int size;
        Vector2 from, to;
        // Every n-th pixel walked gets a stamp, where n is size / 2 + 1 in whole numbers and the
        // starting pixel counts as the first. Size 5 gives n = 3, so pixels 2, 5 and 8 counted
        // from 0. Size 20 gives n = 11, so a walk of 7 or 9 pixels ends before its first stamp.
        Points stamps;  // relative to (10, 10)
    } cases[] = {
        {"flat, size 1: every pixel", 1, {0, 0}, {6, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
        {"flat, size 2: every second", 2, {0, 0}, {6, 0}, {{1, 0}, {3, 0}, {5, 0}}},
        {"flat, size 5: every third, not the end", 5, {0, 0}, {10, 0}, {{2, 0}, {5, 0}, {8, 0}}},
        {"flat, size 5: the end when the count falls on it", 5, {0, 0}, {8, 0}, {{2, 0}, {5, 0}, {8, 0}}},
        {"flat, size 20: the eleventh pixel", 20, {0, 0}, {12, 0}, {{10, 0}}},
        {"flat backwards, size 5", 5, {10, 0}, {0, 0}, {{2, 0}, {5, 0}, {8, 0}}},
        {"diagonal, size 1", 1, {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"diagonal, size 2", 2, {0, 0}, {6, 6}, {{1, 1}, {3, 3}, {5, 5}}},
        {"diagonal, size 5", 5, {0, 0}, {6, 6}, {{2, 2}, {5, 5}}},
        {"diagonal, size 20: too short to stamp", 20, {0, 0}, {6, 6}, {}},
        {"steep, size 1", 1, {0, 0}, {2, 8}, steep},
        {"steep, size 2", 2, {0, 0}, {2, 8}, {{0, 1}, {1, 3}, {1, 5}, {2, 7}}},
        {"steep, size 5", 5, {0, 0}, {2, 8}, {{0, 2}, {1, 5}, {2, 8}}},
        {"steep, size 20", 20, {0, 0}, {2, 8}, {}},
        {"positions are truncated", 5, {0.9f, 0.7f}, {8.99f, 0.2f}, {{2, 0}, {5, 0}, {8, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintScene scene(40, 30);
        Tintora& surface = scene.surface();
        // The pencil comes first because it sets the size; UsePaster then swaps the disc for the
        // single pixel and leaves that size alone. The other way round, the pencil's disc would be
        // the brush.
        surface.UsePencil(c.size);
        surface.UsePaster(&scene.MakeTexture(1, 1, kRed), true);
        // The offset keeps every stamp inside the 40 by 30 picture. In the truncation row the ends
        // (10.9, 10.7) and (18.99, 10.2) become (10, 10) and (18, 10), a flat walk of nine pixels;
        // rounding would give (11, 11) and (19, 10).
        surface.DrawLine(c.from + Vector2(10, 10), c.to + Vector2(10, 10));
        std::set<std::pair<int, int>> expected;
        for (const auto& [x, y] : c.stamps) expected.emplace(x + 10, y + 10);
        const auto painted = PaintedPixels(scene);
        // Compared as sets because painted pixels come in row order and not in stamp order.
        // Equality also rules out a pixel painted anywhere off the listed stamps.
        const std::set<std::pair<int, int>> stamped(painted.begin(), painted.end());
        EXPECT_EQ(stamped, expected);
    }
}

// A 5 by 5 stamp reaches 2 pixels to each side of its point, and the part outside the picture must
// be dropped, not moved or wrapped to the opposite edge. At x = 19 in a picture 20 wide, columns
// 17 to 19 remain; at x = -2 the stamp covers -4 to 0 and only column 0 remains.
TEST(TintoraBrushKinds, StampsClipAtEveryEdgeAndCorner) {
    struct Case {
        const char* name;
        int px, py;
        // In the "wholly outside" row x0 is 1 and x1 is 0, so no x meets both bounds and every
        // pixel is expected unpainted.
        int x0, y0, x1, y1;  // the painted box, inclusive; x0 > x1 when nothing is
    } cases[] = {
        {"bottom left corner", 0, 0, 0, 0, 2, 2},       {"bottom right corner", 19, 0, 17, 0, 19, 2},
        {"top left corner", 0, 11, 0, 9, 2, 11},        {"top right corner", 19, 11, 17, 9, 19, 11},
        {"bottom edge", 10, 0, 8, 0, 12, 2},            {"top edge", 10, 11, 8, 9, 12, 11},
        {"left edge", 0, 6, 0, 4, 2, 8},                {"right edge", 19, 6, 17, 4, 19, 8},
        {"one column left of the picture", -2, 6, 0, 4, 0, 8},
        {"wholly outside", -10, -10, 1, 0, 0, 0},       {"inside", 10, 6, 8, 4, 12, 8},
    };
    for (const bool wipe : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (wipe ? " (pattern)" : " (brush)"));
            PaintScene scene(20, 12);
            Tintora& surface = scene.surface();
            if (wipe) {
                surface.UsePattern(&scene.MakeTexture(3, 3, kBlue), 3, {}, nullptr);
                // Has to follow UsePattern, which makes a round brush 6 pixels wide. Reading a
                // full 5 by 5 square over it gives both kinds the same shape, so one table of
                // boxes serves both.
                surface.ReadBrushTex(&scene.MakeTexture(5, 5, kWhite));  // the shape: a full square
                surface.DrawPatternBrush(c.px, c.py);
            } else {
                surface.UseBrush(&scene.MakeTexture(5, 5, kWhite));
                surface.DrawBrush(c.px, c.py);
            }
            for (int y = 0; y < 12; ++y) {
                for (int x = 0; x < 20; ++x) {
                    const bool inside = x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
                    EXPECT_EQ(scene.IsPainted(x, y), inside) << "pixel " << x << ", " << y;
                }
            }
        }
    }
}

// Pixels with alpha 0 cannot be painted and must keep their colour as well as their alpha,
// whatever kind strokes over them.
TEST(TintoraBrushKinds, NoKindAndNoClearChangesAnUnpaintablePixel) {
    PaintScene scene(64, 48);
    std::vector<Color32> picture;
    for (int y = 0; y < 48; ++y) {
        // Diagonal stripes with one pixel in three transparent, so that any stamp wider than a
        // pixel or two covers both sorts. Of the 3072 pixels, 1024 are transparent.
        for (int x = 0; x < 64; ++x) picture.push_back((x + y) % 3 == 0 ? Color32(30, 60, 90, 0) : Color32(200, 200, 200, 255));
    }
    Tintora& surface = scene.surface();
    surface.SetPaintTexture(&scene.MakeTexture(64, 48, picture));
    Texture2D& brush = scene.MakeTexture(9, 9, kWhite);
    Texture2D& pattern = scene.MakeTexture(4, 4, kBlue);
    // All kinds work on the same picture in turn without a reset. A change to an unpaintable pixel
    // by any of them stays there to be found at the end.
    const std::vector<std::function<void()>> kinds = {
        [&] { surface.UsePencil(6); },
        [&] { surface.UseBrush(&brush); },
        [&] { surface.UseSpray(&brush); },
        [&] { surface.UseScatter(&brush, kGreen, {}, nullptr); },
        [&] { surface.UseScatterPro(&brush, kGreen, 1, 0.5f, {}, nullptr); },
        [&] { surface.UseRail(&pattern, 8, {}, nullptr); },
        [&] { surface.UseSand(&pattern, 8, {}, nullptr); },
        [&] { surface.UsePattern(&pattern, 8, {}, nullptr); },
        [&] { surface.UsePaster(&brush, true); },
        [&] { surface.UseRainbow(&brush, {}, nullptr); },
    };
    for (const auto& select : kinds) {
        select();
        scene.Stroke(PaintScene::Path({2, 2}, {60, 45}, 7));
        scene.Stroke(PaintScene::Path({60, 2}, {2, 45}, 30));
    }
    surface.Clear(kRed);
    surface.Clear();
    // The last clear decides the final look: each paintable pixel must be yellow whatever the
    // strokes and earlier clears left on it.
    surface.Clear(kYellow);
    // Checked once, after everything has run. Paintable pixels are only counted, so a failure
    // there gives one pair of numbers instead of up to 2048 messages.
    int painted = 0, paintable = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color32 original = picture[static_cast<std::size_t>(y * 64 + x)];
            if (original.a == 0) {
                EXPECT_EQ(scene.PixelAt(x, y), original) << "pixel " << x << ", " << y;
            } else {
                ++paintable;
                painted += scene.PixelAt(x, y) == Color32(kYellow.r, kYellow.g, kYellow.b, original.a) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(painted, paintable);
}

TEST(TintoraBrushKinds, RainbowWalksWithin50To254) {
    // White starts above the range, black below it, and the third has channels on both sides and
    // an alpha of its own. The very first stamp must already bring each channel into 50 to 254.
    for (const Color32 start : {Color32(255, 255, 255, 255), Color32(0, 0, 0, 255), Color32(255, 0, 128, 90)}) {
        PaintScene scene(64, 64);
        Tintora& surface = scene.surface();
        surface.SetColor(start);
        surface.UseRainbow(3, {}, nullptr);
        for (int i = 0; i < 300; ++i) {
            surface.DrawRainbowBrush(32, 32);
            const Color32 c = surface.rainbowColor();
            for (int channel = 0; channel < 3; ++channel) {
                // ASSERT ends the test at the first bad step; with EXPECT one channel out of range
                // could report hundreds of times.
                ASSERT_GE(c[channel], 50);
                ASSERT_LE(c[channel], 254);
            }
            ASSERT_EQ(c.a, start.a);
            ASSERT_EQ(surface.GetColor(), start) << "the paint colour stays";
            // Size 3 makes a disc 6 pixels wide with its centre at (3, 3), which is inside it for
            // certain. Byte (3 * 6 + 3) * 4 = 84 is the red of that pixel.
            ASSERT_EQ(surface.brush().Pixels[(3 * 6 + 3) * 4], c.r) << "the brush takes the walking colour";
        }
    }
}

TEST(TintoraBrushKinds, SprayStampsAtMostEveryFifthOfASecondNearTheLastStamp) {
    PaintScene scene(300, 200);
    Tintora& surface = scene.surface();
    surface.UseSpray(&scene.MakeTexture(1, 1, kWhite));
    std::vector<float> stampTimes;
    // 90 frames of a sixtieth of a second make 1.5 seconds. With a stamp every 12 or 13 frames, at
    // least six fit in.
    for (int frame = 0; frame < 90; ++frame) {
        scene.world().Step();
        surface.DrawSprayBrush(100, 100);
        // needUpdate() serves as the sign that this frame's call stamped. It has to be read after
        // each call, before the next step.
        if (surface.needUpdate()) stampTimes.push_back(Engine::Time::time());
    }
    ASSERT_GE(stampTimes.size(), 6u);
    for (std::size_t i = 1; i < stampTimes.size(); ++i) {
        const float gap = stampTimes[i] - stampTimes[i - 1];
        EXPECT_GE(gap, 0.2f - 1e-4f);
        // A stamp can only fall on a frame, so the wait may run up to one frame past 0.2 seconds.
        // The 1e-4 on both sides absorbs rounding in the float times.
        EXPECT_LE(gap, 0.2f + 1.f / 60 + 1e-4f);
    }
    // Moved 50 pixels or more, every sample stamps, jittered by -3 to 2 pixels.
    surface.Clear();
    std::set<std::pair<int, int>> offsets;
    for (int i = 0; i < 40; ++i) {
        scene.world().Step();
        // Jumping between 150 and 100 puts each sample exactly 50 pixels from the one before, the
        // smallest distance that lifts the wait.
        const int px = i % 2 == 0 ? 150 : 100;
        surface.DrawSprayBrush(px, 100);
        EXPECT_TRUE(surface.needUpdate());
        // The window reaches 6 pixels to each side, further than the allowed jitter, so a stamp
        // slightly out of range is caught by the check below. The two windows do not overlap, and
        // stamps may pile up without a clear because only distinct offsets count.
        for (int y = 94; y <= 106; ++y) {
            for (int x = px - 6; x <= px + 6; ++x) {
                if (scene.IsPainted(x, y)) offsets.emplace(x - px, y - 100);
            }
        }
    }
    for (const auto& [dx, dy] : offsets) {
        EXPECT_TRUE(dx >= -3 && dx <= 2 && dy >= -3 && dy <= 2) << dx << ", " << dy;
    }
    // There are 6 * 6 = 36 possible offsets. Forty stamps giving more than ten of them shows that
    // the jitter really varies.
    EXPECT_GT(offsets.size(), 10u);
}

// Scatter stamps land up to 20 pixels from the point; far apart, so none waits for the last.
TEST(TintoraBrushKinds, ScatterShadesItsColourOrPicksFromTheList) {
    PaintScene scene(400, 300);
    Tintora& surface = scene.surface();
    Texture2D& dot = scene.MakeTexture(1, 1, kWhite);
    // Stamps 40 times with whatever is selected and returns the distinct colours found, so one
    // walk serves both the shades and the list.
    auto stampColours = [&] {
        std::set<std::array<int, 3>> colours;
        for (int i = 0; i < 40; ++i) {
            surface.Clear();
            // A grid of 8 by 5 points from (30, 30) to (345, 250). With a scatter of 20 pixels
            // each stamp still lands inside the 400 by 300 picture, so exactly one pixel is
            // expected after each clear.
            const int px = 30 + (i % 8) * 45, py = 30 + (i / 8) * 55;
            surface.DrawScatterBrush(px, py);
            const auto painted = PaintedPixels(scene);
            EXPECT_EQ(painted.size(), 1u);
            // The EXPECT above does not stop the test, and front() on an empty vector is
            // undefined.
            if (painted.empty()) continue;
            const auto [x, y] = painted.front();
            EXPECT_TRUE(x - px >= -20 && x - px < 20 && y - py >= -20 && y - py < 20);
            const Color32 c = scene.PixelAt(x, y);
            colours.insert({c.r, c.g, c.b});
        }
        return colours;
    };
    surface.UseScatter(&dot, Color32(200, 100, 40, 255), {}, nullptr);
    // Four shades at 77.5, 85, 92.5 and 100 percent, cut to whole numbers: 100 * 0.775 is 77.5 and
    // becomes 77. Set equality demands that all four turn up and that no other does.
    EXPECT_EQ(stampColours(), (std::set<std::array<int, 3>>{{155, 77, 31}, {170, 85, 34}, {185, 92, 37}, {200, 100, 40}}));
    surface.UseScatter(&dot, std::vector<Color32>{kBlue, kGreen}, {}, nullptr);
    // Colours from a list are used exactly as given, without the shading, and both must be picked
    // at some time.
    EXPECT_EQ(stampColours(), (std::set<std::array<int, 3>>{{0, 0, 255}, {0, 200, 0}}));
}

TEST(TintoraBrushKinds, ScatterProWithoutTurnOrScaleStampsTheBrushAPixelSmaller) {
    PaintScene scene(400, 300);
    Tintora& surface = scene.surface();
    // With both factors at 0 the size no longer depends on chance, so each stamp can be held to
    // exact numbers. Where it lands is not checked.
    surface.UseScatterPro(&scene.MakeTexture(10, 10, kWhite), kBlue, 0, 0, {}, nullptr);
    for (int i = 0; i < 10; ++i) {
        surface.Clear();
        surface.DrawScatterProBrush(50 + i * 30, 150);
        const auto box = PaintedBox(scene);
        // Has to be an ASSERT: the lines below read the box, which would be empty if nothing was
        // painted.
        ASSERT_TRUE(box);
        EXPECT_EQ((*box)[2] - (*box)[0] + 1, 9);
        EXPECT_EQ((*box)[3] - (*box)[1] + 1, 9);
        // 9 * 9 = 81, so the box is completely filled and the stamp is a full square without gaps.
        EXPECT_EQ(PaintedPixels(scene).size(), 81u);
        EXPECT_EQ(scene.PixelAt((*box)[0], (*box)[1]), kBlue);
    }
    // Several brushes: each stamp is one of them, in a colour of the list.
    surface.UseScatterPro({&scene.MakeTexture(10, 10, kWhite), &scene.MakeTexture(4, 4, kWhite)}, std::vector<Color32>{kGreen, kYellow},
                          0, 0, {}, nullptr);
    std::set<int> widths;
    std::set<std::array<int, 3>> colours;
    for (int i = 0; i < 20; ++i) {
        surface.Clear();
        surface.DrawScatterProBrush(50 + (i % 10) * 30, 100 + (i / 10) * 60);
        const auto box = PaintedBox(scene);
        ASSERT_TRUE(box);
        widths.insert((*box)[2] - (*box)[0] + 1);
        const Color32 c = scene.PixelAt((*box)[0], (*box)[1]);
        colours.insert({c.r, c.g, c.b});
    }
    // The 4 pixel brush stamps 3 wide and the 10 pixel one 9, so the width tells which brush was
    // picked. Twenty stamps must show both widths and, independently, both colours.
    EXPECT_EQ(widths, (std::set<int>{3, 9}));
    EXPECT_EQ(colours, (std::set<std::array<int, 3>>{{0, 200, 0}, {250, 220, 0}}));
}

TEST(TintoraBrushKinds, TheWipeKindsPaintThroughTheirPattern) {
    struct Case {
        const char* name;
        DrawMode kind;
        Color32 pattern;
        // Rail takes only the alpha of its pattern: the blue never shows, and red over white
        // lowers green and blue to 153. Sand multiplies by the pattern's red: 255 * 100 / 200 is
        // 127.5 and gives 127, while 250 / 200 would give 318 and is held at 255. Pattern ignores
        // the red paint.
        Color32 expected;  // over white, with red paint
    } cases[] = {
        {"rail through a transparent pattern changes nothing", DrawMode::Rail, Color32(0, 0, 255, 0), kWhite},
        {"rail paints the colour with the pattern's alpha", DrawMode::Rail, Color32(0, 0, 255, 100), Color32(255, 153, 153, 255)},
        {"sand shades the colour by the pattern's red / 200", DrawMode::Sand, Color32(100, 0, 0, 255), Color32(127, 0, 0, 255)},
        {"sand brightens it up to 255", DrawMode::Sand, Color32(250, 0, 0, 255), Color32(255, 0, 0, 255)},
        {"pattern copies an opaque pattern's colours", DrawMode::Pattern, Color32(10, 120, 230, 255), Color32(10, 120, 230, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintScene scene(64, 64);
        Tintora& surface = scene.surface();
        // All nine pixels are the same, so the expected colour does not depend on which part of
        // the pattern falls on a picture pixel.
        Texture2D& pattern = scene.MakeTexture(3, 3, c.pattern);
        if (c.kind == DrawMode::Rail) surface.UseRail(&pattern, 6, {}, nullptr);
        if (c.kind == DrawMode::Sand) surface.UseSand(&pattern, 6, {}, nullptr);
        if (c.kind == DrawMode::Pattern) surface.UsePattern(&pattern, 6, {}, nullptr);
        if (c.kind == DrawMode::Rail) surface.DrawRailBrush(30, 30);
        if (c.kind == DrawMode::Sand) surface.DrawSandBrush(30, 30);
        if (c.kind == DrawMode::Pattern) surface.DrawPatternBrush(30, 30);
        // Every pixel of the disc, from its lowest row to its highest, and nothing else.
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Turns a picture pixel into brush coordinates: the brush is 12 wide and its
                // centre (6, 6) lies on (30, 30). Distances must stay under 6, so the disc spans
                // 25 to 35 in both directions, and row and column 24 belong to the brush but stay
                // white.
                const int i = y - 30 + 6, j = x - 30 + 6;
                const bool inDisc = i >= 0 && i < 12 && j >= 0 && j < 12 && (i - 6) * (i - 6) + (j - 6) * (j - 6) < 36;
                EXPECT_EQ(scene.PixelAt(x, y), inDisc ? c.expected : kWhite) << "pixel " << x << ", " << y;
            }
        }
    }
}

TEST(TintoraBrushKinds, PasterStampsWhereverTheRayHitsSomething) {
    PaintScene scene(400, 300);
    Tintora& surface = scene.surface();
    surface.Paster(Engine::Vector3(0, 0, 0));
    EXPECT_EQ(scene.PaintedCount(), 0) << "only in Paster";
    surface.UsePaster(&scene.MakeTexture(1, 1, kBlue), false);
    // World (0.505, -0.495) is the centre of picture pixel (250, 100).
    surface.Paster(Engine::Vector3(0.505f, -0.495f, 0));
    EXPECT_EQ(PaintedPixels(scene), (std::vector<std::pair<int, int>>{{250, 100}}));
    // Another object in front: the stamp goes where its texture coordinate says, on this picture.
    Engine::GameObject* front = Engine::GameObject::Create("Front");
    // The mesh covers -2 to 0 in x and 0 to 2 in y, one unit in front of the picture, with texture
    // coordinates from 0 to 1 across it.
    front->transform().SetPosition({-1, 1, -1});
    front->AddComponent<Engine::Physics::MeshCollider>()->SetMesh({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                                                                 {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 1, 2, 0, 2, 3});
    surface.Clear();
    // The hit lies 0.5025 from the left edge of a mesh 2 wide, so u is 0.25125, and times 400 that
    // is column 100; v leads to row 75 in the same way. Using the world position instead would
    // give about (50, 200).
    surface.Paster(Engine::Vector3(-1.4975f, 0.50333f, 0));  // a quarter of the way across the front object
    EXPECT_EQ(PaintedPixels(scene), (std::vector<std::pair<int, int>>{{100, 75}}));
    surface.Clear();
    // Left of both objects, which end at x = -2, so the ray meets nothing and no stamp may appear.
    surface.Paster(Engine::Vector3(-6, 0, 0));
    EXPECT_EQ(scene.PaintedCount(), 0) << "nothing hit";
}

// A refused selection must leave everything from the last good one in force: kind, colour, brush
// and effect. It reports exactly one error.
TEST(TintoraBrushKinds, SelectionsWithUnusableStampsAreRefused) {
    PaintScene scene(16, 16);
    Tintora& surface = scene.surface();
    Texture2D& locked = scene.MakeTexture(4, 4, kWhite);
    // Applying with true gives up the readable copy of the pixels, so a brush can no longer be
    // read from this texture.
    locked.Apply(true);
    surface.UseBrush(&scene.MakeTexture(3, 3, kWhite), kGreen, {}, nullptr);
    // A copy and not a reference, since it has to hold the pixels as they were before the refused
    // calls.
    const PixelsData brush = surface.brush();
    // Besides locked textures these cover a null texture, an empty list of brushes, a list holding
    // a locked one, and pixel buffers that do not fit the picture. The sand buffer has 15 rows
    // where a 16 by 16 picture needs 16.
    const std::vector<std::function<void()>> refused = {
        [&] { surface.UseBrush(&locked); },
        [&] { surface.UseSpray(nullptr); },
        [&] { surface.UseScatter(&locked, {}, nullptr); },
        [&] { surface.UseScatterPro(std::vector<Texture2D*>{}, kRed, 0, 0, {}, nullptr); },
        [&] { surface.UseScatterPro(std::vector<Texture2D*>{&locked}, kRed, 0, 0, {}, nullptr); },
        [&] { surface.UsePaster(&locked, true); },
        [&] { surface.UseRainbow(&locked, {}, nullptr); },
        [&] { surface.UseRail(&locked, 4, {}, nullptr); },
        [&] { surface.UseSand(std::vector<std::uint8_t>(15 * 16 * 4), 4, {}, nullptr); },
        [&] { surface.UsePattern(std::vector<std::uint8_t>{}, 4, kRed, {}, nullptr); },
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(i);
        // The log is emptied for each entry so that the count of one belongs to this call alone.
        // The surface is not reset, so every entry is measured against the first UseBrush.
        scene.log().Clear();
        refused[i]();
        EXPECT_EQ(scene.log().Count(Engine::LogLevel::Error), 1) << scene.log().Dump();
        EXPECT_EQ(surface.drawMode(), DrawMode::Brush);
        EXPECT_EQ(surface.GetColor(), kGreen);
        EXPECT_EQ(surface.brush().Pixels, brush.Pixels);
        EXPECT_EQ(EffectName(surface), "BrushParticle");
    }
}

// An empty colour list would leave nothing to pick from: the selection warns and paints as
// without a list.
TEST(TintoraBrushKinds, AnEmptyColourListCountsAsNone) {
    PaintScene scene(200, 100, Color32(0, 0, 0, 255));
    Tintora& surface = scene.surface();
    Texture2D& dot = scene.MakeTexture(3, 3, kWhite);
    // Compares counts from before and after because the picture is not cleared between stamps. The
    // points 40, 160 and 100 lie well apart, so a new stamp is not hidden by an old one.
    auto paints = [&](const std::function<void()>& stamp) {
        const int before = scene.PaintedCount();
        stamp();
        return scene.PaintedCount() > before;
    };
    surface.UseScatter(&dot, std::vector<Color32>{}, {}, nullptr);
    EXPECT_EQ(scene.log().Count(Engine::LogLevel::Warning, "empty colour list"), 1);
    EXPECT_FALSE(surface.needCustomColors());
    EXPECT_TRUE(paints([&] { surface.DrawScatterBrush(40, 50); }));
    surface.UseScatterPro(&dot, std::vector<Color32>{}, 0, 0, {}, nullptr);
    // Two in total, since the log still holds the warning from UseScatter.
    EXPECT_EQ(scene.log().Count(Engine::LogLevel::Warning, "empty colour list"), 2);
    EXPECT_FALSE(surface.needCustomColors());
    EXPECT_TRUE(paints([&] { surface.DrawScatterProBrush(160, 50); }));
    // A list emptied later by SetColor is no list either.
    surface.UseScatterPro(&dot, std::vector<Color32>{kBlue}, 0, 0, {}, nullptr);
    // The list was valid when selected, so a check made at selection alone would not notice this.
    // The stamp itself has to cope with a list that has since become empty.
    surface.SetColor(kGreen, {});
    EXPECT_TRUE(paints([&] { surface.DrawScatterProBrush(100, 50); }));
}

// A scale range of more than 1.25 would reach factors of 0 and below; the factor stays above 0,
// so every stamp is at least a pixel.
TEST(TintoraBrushKinds, ScatterProScalesStayAboveZero) {
    PaintScene scene(400, 300);
    Tintora& surface = scene.surface();
    surface.UseScatterPro(&scene.MakeTexture(12, 12, kWhite), kBlue, 0, 3, {}, nullptr);
    // The scale is random, so a single stamp would prove little. Sixty are spread over a 10 by 6
    // grid, with a clear before each so that the count belongs to that stamp only.
    for (int i = 0; i < 60; ++i) {
        surface.Clear();
        surface.DrawScatterProBrush(40 + (i % 10) * 35, 40 + (i / 10) * 45);
        EXPECT_GE(scene.PaintedCount(), 1);
    }
}

}  // namespace
}  // namespace Tintora
