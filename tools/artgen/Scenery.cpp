// Outdoor scenery shared by the menu's layers and the activity pictures.
#include "tools/artgen/Scenery.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/Shapes.h"

namespace Artgen {

// The weights 0.6, 0.3 and 0.1 add up to 1, so the result stays within `amplitude` of `base`. The
// whole factors 3, 7 and 13 make the waves repeat; a fraction there would break the tiling.
// Subtracting makes a positive wave rise, as y grows downwards.
double Ridge(double x, double base, double amplitude, double phase) {
    const double t = x / 3840 * 2 * std::numbers::pi;
    return base - amplitude * (0.6 * std::sin(3 * t + phase) + 0.3 * std::sin(7 * t + phase * 2.3) + 0.1 * std::sin(13 * t + phase));
}

namespace {

// Without a current point the first cairo_line_to acts as a move. The ridge can thus continue from
// a corner or start a line of its own, and DrawHillBand uses both.
void PathRidge(cairo_t* cr, double width, double base, double amplitude, double phase) {
    for (double x = 0; x <= width; x += 16) cairo_line_to(cr, x, Ridge(x, base, amplitude, phase));
}

}  // namespace

void DrawHillBand(cairo_t* cr, double width, double height, double base, double amplitude, double phase, const Pattern& fill,
                  Rgba outline) {
    cairo_move_to(cr, 0, height);
    PathRidge(cr, width, base, amplitude, phase);
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    Fill(cr, fill);
    // A fully transparent outline means none. Otherwise the ridge is traced again by itself, so
    // the sides and bottom of the band get no line.
    if (outline.a == 0) return;
    cairo_new_path(cr);
    PathRidge(cr, width, base, amplitude, phase);
    Stroke(cr, outline, 5);
}

// The trunk is painted first because its top, 0.7 of `size` up, lies inside the crown, which
// begins at 0.45.
void DrawRoundTree(cairo_t* cr, double x, double ground, double size, Rgba leaves) {
    PathRoundedRect(cr, x - size * 0.09, ground - size * 0.7, size * 0.18, size * 0.72, size * 0.05);
    FillOutlined(cr, Hex(0xA8774E), OutlineOf(Hex(0xA8774E)), size * 0.03);
    const double cy = ground - size * 0.95;
    PathCircle(cr, x, cy, size * 0.5);
    FillOutlined(cr, BallShade(x, cy, size * 0.5, leaves), OutlineOf(leaves), size * 0.03);
    DrawShine(cr, x - size * 0.18, cy - size * 0.2, size * 0.14, size * 0.08);
}

void DrawFlower(cairo_t* cr, double x, double y, double r, Rgba petals) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + r * 3);
    Stroke(cr, Hex(0x3F9A4A), r * 0.35);
    for (int i = 0; i < 5; ++i) {
        const double angle = i * 2 * std::numbers::pi / 5;
        PathCircle(cr, x + std::cos(angle) * r * 0.75, y + std::sin(angle) * r * 0.75, r * 0.55);
    }
    // The petals overlap, so they are outlined as one shape; the stem is already painted and
    // disappears behind them.
    FillOutlinedUnion(cr, petals, OutlineOf(petals), r * 0.12);
    PathCircle(cr, x, y, r * 0.42);
    FillOutlined(cr, Hex(0xFFD23F), OutlineOf(Hex(0xFFD23F)), r * 0.1);
}

void DrawBush(cairo_t* cr, double x, double ground, double size, Rgba leaves) {
    // Offset x, offset y and radius, as fractions of `size`. The side puffs reach 0.07 below the
    // ground line.
    const double puffs[][3] = {{-0.5, -0.35, 0.42}, {0, -0.55, 0.5}, {0.5, -0.35, 0.42}};
    for (const auto& p : puffs) PathCircle(cr, x + p[0] * size, ground + p[1] * size, p[2] * size);
    FillOutlinedUnion(cr, LinearGradient(x, ground - size, x, ground, Lighter(leaves, 0.2), leaves), OutlineOf(leaves), size * 0.04);
}
}  // namespace Artgen
