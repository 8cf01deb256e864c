// The menu's sky and parallax layers, the clinic's examination room and the paint activity's art room.
#include <array>
#include <cmath>
#include <numbers>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/Scenery.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// A small pink clinic with a heart over its door, seen far away on a hill.
void DrawLittleClinic(cairo_t* cr, double x, double ground, double size) {
    // All measures are fractions of `size`, up from `ground` and out from the centre `x`, so the
    // house scales as one. At size 190 the wall is 190 wide and 133 high, and the roof's tip
    // stands 212.8 above the ground.
    const Rgba wall = Hex(0xFFF1F4);
    const Rgba roof = Hex(0xF2708A);
    PathRoundedRect(cr, x - size * 0.5, ground - size * 0.7, size, size * 0.7, size * 0.05);
    FillOutlined(cr, wall, OutlineOf(roof), size * 0.03);
    // The eaves sit at 0.68, just below the wall's top at 0.7, so the roof drawn second leaves no
    // gap. It overhangs the wall by 0.12 of the size on each side.
    cairo_move_to(cr, x - size * 0.62, ground - size * 0.68);
    cairo_line_to(cr, x, ground - size * 1.12);
    cairo_line_to(cr, x + size * 0.62, ground - size * 0.68);
    cairo_close_path(cr);
    FillOutlined(cr, LinearGradient(x, ground - size * 1.1, x, ground - size * 0.7, Lighter(roof, 0.2), roof), OutlineOf(roof), size * 0.03);
    PathRoundedRect(cr, x - size * 0.13, ground - size * 0.36, size * 0.26, size * 0.36, size * 0.1);
    FillOutlined(cr, Hex(0x8FC9F2), OutlineOf(Hex(0x8FC9F2)), size * 0.025);
    PathHeart(cr, x, ground - size * 0.6, size * 0.2);
    Fill(cr, Hex(0xF04A6A));
}

}  // namespace

// Sun and clouds stand at fixed pixels from the top left, while the hills are measured from the
// bottom edge, so a taller canvas only widens the sky between them.
void DrawMenuSky(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    PaintVerticalGradient(cr, w, h, Hex(0x7CC8F2), Hex(0xE4F6FF));
    // The glow goes first and reaches 260 pixels out; the sun's disc of 95 then covers its middle
    // and leaves a soft ring around it.
    PathCircle(cr, 260, 200, 260);
    Fill(cr, Glow(260, 200, 260, Hex(0xFFFBE6, 0.7)));
    PathCircle(cr, 260, 200, 95);
    FillOutlined(cr, BallShade(260, 200, 95, Hex(0xFFD84A)), Hex(0xF5A623), 6);
    const double clouds[][3] = {{620, 260, 300}, {1150, 170, 220}, {1600, 300, 340}, {950, 420, 180}};
    for (const auto& c : clouds) DrawCloud(cr, c[0], c[1], c[2], 0.95);
    DrawHillBand(cr, w, h, h - 170, 40, 0.7, LinearGradient(0, h - 230, 0, h, Hex(0xA6E08A), Hex(0x7CCB6A)), Hex(0, 0));
}

// Paints no background, so the canvas stays transparent above the hills and the sky can show
// through. The nearer band comes last and covers whatever reaches down behind it.
void DrawMenuFarLayer(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    DrawHillBand(cr, w, h, h - 330, 90, 0.0, LinearGradient(0, h - 450, 0, h, Hex(0xB9E6A0), Hex(0x95D67E)), Hex(0x74B864));
    const double trees[][2] = {{260, 150}, {700, 120}, {1240, 170}, {1820, 130}, {2500, 160}, {3050, 120}, {3560, 150}};
    // Ridge gets the same base, height and phase as the band above, which keeps the trees on its
    // slope; change these numbers together. The extra 30 sinks each foot below the ridge, as y
    // grows downwards.
    for (const auto& t : trees) DrawRoundTree(cr, t[0], Ridge(t[0], h - 330, 90, 0.0) + 30, t[1], Hex(0x6CC26A));
    DrawLittleClinic(cr, 2000, Ridge(2000, h - 330, 90, 0.0) + 40, 190);
    DrawHillBand(cr, w, h, h - 170, 60, 2.1, LinearGradient(0, h - 260, 0, h, Hex(0x9EDB7E), Hex(0x7DC963)), Hex(0x5FAE55));
}

void DrawMenuNearLayer(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    // The bushes are drawn before the hill and set 30 below its ridge, so the hill hides their
    // lower ends. The flowers come after it because they grow on its face.
    const double bushes[][2] = {{120, 170}, {980, 140}, {1700, 180}, {2650, 150}, {3420, 170}};
    for (const auto& b : bushes) DrawBush(cr, b[0], Ridge(b[0], h - 130, 30, 4.0) + 30, b[1], Hex(0x4FAE55));
    DrawHillBand(cr, w, h, h - 130, 30, 4.0, LinearGradient(0, h - 170, 0, h, Hex(0x6FCB5E), Hex(0x4FAE4A)), Hex(0x3E9442));
    const Rgba petals[] = {Hex(0xFF8FB1), Hex(0xFFFFFF), Hex(0xB69CFF), Hex(0xFF9F5A)};
    // Remainders of `i` vary the row without random numbers. Flower 5 lands at x = 70 + 735 + 62 =
    // 867, 58 below the ridge, with size 21 and white petals. Depth and colour both repeat after
    // four, so each colour keeps its own depth.
    for (int i = 0; i < 26; ++i) {
        const double x = 70 + i * 147 + (i % 3) * 31;
        const double y = Ridge(x, h - 130, 30, 4.0) + 40 + (i % 4) * 18;
        DrawFlower(cr, x, y, 15 + (i % 3) * 3, petals[i % 4]);
    }
}

// Painted back to front, each thing covering part of what is behind it. The sign, mat and tile
// lines follow the canvas's middle, but the window, shelf and plant have fixed places: the shelf
// ends at x = 1790, so a narrower canvas would cut it off.
void DrawClinicRoom(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    const double floorY = 800;
    // Wall with soft dots.
    PaintVerticalGradient(cr, w, floorY, Hex(0xD9F3EC), Hex(0xBFE8DD));
    // Odd rows shift by 60, half the column step, which staggers the dots. The last row, at y =
    // 590, ends up hidden behind the rail, which covers 572 to 602.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 17; ++col) {
            PathCircle(cr, 60 + col * 120 + (row % 2) * 60, 50 + row * 90, 9);
        }
    }
    Fill(cr, Hex(0xFFFFFF, 0.45));
    // Wainscot and rail.
    cairo_rectangle(cr, 0, 590, w, floorY - 590);
    Fill(cr, LinearGradient(0, 590, 0, floorY, Hex(0xA6DCCF), Hex(0x8DCFC0)));
    // Starting at -10 and running 20 wider than the canvas keeps the rail's rounded ends out of
    // sight.
    PathRoundedRect(cr, -10, 572, w + 20, 30, 12);
    FillOutlined(cr, Hex(0xFFFFFF), Hex(0x7DBFB0), 4);
    // Floor with tiles.
    cairo_rectangle(cr, 0, floorY, w, h - floorY);
    Fill(cr, LinearGradient(0, floorY, 0, h, Hex(0xF6E2C4), Hex(0xEBCDA5)));
    for (int i = -8; i <= 8; ++i) {
        cairo_move_to(cr, w / 2 + i * 130, floorY);
        cairo_line_to(cr, w / 2 + i * 260, h);
    }
    // The gaps grow towards the viewer, 50, 70 and then 90 pixels, to match the spreading lines.
    for (double y : {850.0, 920.0, 1010.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    Stroke(cr, Hex(0xD9B88E, 0.7), 3);
    // This strip, from 796 to 806, covers the seam of wall and floor and the upper ends of the
    // tile lines.
    cairo_rectangle(cr, 0, floorY - 4, w, 10);
    Fill(cr, Hex(0x7DBFB0));
    // Window with sky and a cloud.
    PathRoundedRect(cr, 150, 130, 400, 340, 40);
    FillOutlined(cr, Hex(0xFFFFFF), Hex(0x7DBFB0), 6);
    PathRoundedRect(cr, 176, 156, 348, 288, 26);
    cairo_save(cr);
    // Clipping with preserve keeps the pane's path for the fill below, and the clip holds the
    // clouds inside the pane. It must be lifted before the crossbars and the rest of the room are
    // drawn.
    cairo_clip_preserve(cr);
    Fill(cr, LinearGradient(0, 156, 0, 444, Hex(0x7CC8F2), Hex(0xD8F1FF)));
    DrawCloud(cr, 300, 280, 170);
    DrawCloud(cr, 450, 390, 120);
    cairo_restore(cr);
    // Both bars cross at (350, 300), the middle of the frame, so they have to move along with it.
    cairo_rectangle(cr, 344, 156, 12, 288);
    cairo_rectangle(cr, 176, 294, 348, 12);
    Fill(cr, Hex(0xFFFFFF));
    // The clinic's sign: a heart with a white cross.
    PathCircle(cr, w / 2, 170, 95);
    FillOutlined(cr, BallShade(w / 2, 170, 95, Hex(0xFFFFFF)), Hex(0x7DBFB0), 6);
    PathHeart(cr, w / 2, 120, 120);
    FillOutlined(cr, BallShade(w / 2, 170, 70, Hex(0xF2607C)), OutlineOf(Hex(0xF2607C)), 5);
    cairo_rectangle(cr, w / 2 - 12, 140, 24, 64);
    cairo_rectangle(cr, w / 2 - 32, 160, 64, 24);
    Fill(cr, Hex(0xFFFFFF));
    // Shelf with jars on the right.
    PathRoundedRect(cr, 1390, 330, 400, 26, 10);
    FillOutlined(cr, Hex(0xE0B07A), OutlineOf(Hex(0xE0B07A)), 4);
    const struct {
        double x, width, height;
        Rgba colour;
    } jars[] = {{1430, 70, 100, Hex(0xFF9FB8)}, {1530, 90, 130, Hex(0x8FC9F2)}, {1650, 64, 90, Hex(0xFFD56B)}, {1735, 50, 70, Hex(0xB69CFF)}};
    // Jars stand on the shelf's top at y = 330, with `x` as their left edge. Each lid is 4 wider
    // on both sides and overlaps the glass by 4: the jar 130 high has its top at 200 and its lid
    // from 186 to 204.
    for (const auto& j : jars) {
        PathRoundedRect(cr, j.x, 330 - j.height, j.width, j.height, 14);
        FillOutlined(cr, LinearGradient(j.x, 0, j.x + j.width, 0, Lighter(j.colour, 0.35), j.colour), OutlineOf(j.colour), 4);
        PathRoundedRect(cr, j.x - 4, 330 - j.height - 14, j.width + 8, 18, 6);
        FillOutlined(cr, Hex(0xFFFFFF), OutlineOf(j.colour), 4);
    }
    // A potted plant in the corner.
    DrawBush(cr, 1700, 640, 150, Hex(0x5BBF6A));
    // The pot is drawn after the bush so that its rim hides the lower leaves.
    cairo_move_to(cr, 1620, 630);
    cairo_line_to(cr, 1780, 630);
    cairo_line_to(cr, 1760, 790);
    cairo_line_to(cr, 1640, 790);
    cairo_close_path(cr);
    FillOutlined(cr, LinearGradient(1620, 0, 1780, 0, Hex(0xFFB07A), Hex(0xF28A50)), OutlineOf(Hex(0xF28A50)), 5);
    // A soft round mat where the patient sits.
    DrawGroundShadow(cr, w / 2, 905, 470, 90);
    PathEllipse(cr, w / 2, 895, 430, 72);
    // The gradient's ends, 823 and 967, are the mat's top and bottom (895 minus and plus 72).
    FillOutlined(cr, LinearGradient(0, 823, 0, 967, Hex(0xFFD1DC), Hex(0xF7AFC2)), Hex(0xE58AA3), 5);
    PathEllipse(cr, w / 2, 895, 360, 52);
    Stroke(cr, Hex(0xFFFFFF, 0.7), 5);
}

// A wooden desk seen from above, with a few old paint spots near its edges. The page the child
// paints lies on it (the Paint scene's picture: 758 pixels square, centred at (880, 674)), over a
// soft shadow drawn here.
void DrawArtRoom(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    const Rgba wood = Hex(0xE3B27A);
    PaintVerticalGradient(cr, w, h, Lighter(wood, 0.15), wood);
    // Planks with a few knots and a light grain.
    for (int i = 1; i < 7; ++i) {
        // Six lines divide the height into seven equal planks.
        cairo_move_to(cr, 0, i * h / 7);
        cairo_line_to(cr, w, i * h / 7);
    }
    Stroke(cr, Darker(wood, 0.18), 4);
    for (int i = 0; i < 28; ++i) {
        // Fixed fractional steps wrapped by fmod scatter the grain evenly, and identically on each
        // run. For i = 2, x is 1.5097 widths, wrapped to 0.5097. Lines starting near the right
        // edge simply run off the canvas.
        const double y = std::fmod(20 + i * 0.5698402910 * h, h);
        const double x = std::fmod(i * 0.7548776662 * w, w);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 120, y - 6, x + 260, y + 6, x + 380, y);
        Stroke(cr, Darker(wood, 0.08), 2);
    }
    // Only the first knot names its type; the loop takes the element type from it and the other
    // braces convert to that.
    for (const auto& knot : {std::array<double, 2>{300, 240}, {1640, 520}, {1420, 930}, {150, 820}}) {
        PathEllipse(cr, knot[0], knot[1], 26, 11);
        Stroke(cr, Darker(wood, 0.2), 3);
    }
    // Old paint spots along the edges.
    const Rgba spots[] = {Hex(0xFF8FB1), Hex(0xFFD23F), Hex(0x8FD3F4), Hex(0xB69CFF), Hex(0x8EDB7E)};
    const double places[][3] = {{90, 110, 40}, {1830, 160, 34}, {1790, 980, 44}, {120, 1000, 30}, {1500, 60, 24}, {400, 1040, 22}};
    // Each spot has a small drop to its lower right: the first, radius 40 at (90, 110), gets one
    // of radius 14 at (134, 134). One fill for both keeps the see-through colour even where they
    // overlap. The sixth spot reuses the first colour.
    for (int i = 0; i < 6; ++i) {
        PathCircle(cr, places[i][0], places[i][1], places[i][2]);
        PathCircle(cr, places[i][0] + places[i][2] * 1.1, places[i][1] + places[i][2] * 0.6, places[i][2] * 0.35);
        Fill(cr, WithAlpha(spots[i % 5], 0.55));
    }
    // The page's shadow.
    PathRoundedRect(cr, 880 - 379 + 12, 674 - 379 + 16, 758, 758, 10);
    Fill(cr, Hex(0x2A1B3D, 0.22));
}

}  // namespace Artgen
