// Buttons, the menu's pedestal and the loading screen.
#include <cmath>
#include <numbers>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

const Rgba kIconWhite = Hex(0xFFFFFF);


}  // namespace

// Sizes everything from the canvas width and uses c as the vertical middle too, so it expects a
// square canvas. The button sits at 0.96 * c, slightly high, which leaves more room below it than
// above.
void DrawBackButton(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double c = canvas.width() / 2.0;
    const double r = c * 0.9;
    DrawRoundButton(cr, c, c * 0.96, r, Hex(0xFFA92E));
    // A fat left arrow.
    const double u = r / 10;
    // The arrow is laid out in units of a tenth of the radius. With c = 100, r is 90 and u is 9,
    // so the tip lies at x = 55 and the tail ends at 140.5.
    cairo_move_to(cr, c - 5 * u, c);
    cairo_line_to(cr, c - 0.5 * u, c - 4.5 * u);
    cairo_line_to(cr, c - 0.5 * u, c - 2 * u);
    cairo_line_to(cr, c + 4.5 * u, c - 2 * u);
    cairo_line_to(cr, c + 4.5 * u, c + 2 * u);
    cairo_line_to(cr, c - 0.5 * u, c + 2 * u);
    cairo_line_to(cr, c - 0.5 * u, c + 4.5 * u);
    cairo_close_path(cr);
    cairo_set_line_width(cr, u * 1.2);
    FillOutlined(cr, kIconWhite, OutlineOf(Hex(0xFFA92E)), u * 0.7);
}

void DrawSettingsButton(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double c = canvas.width() / 2.0;
    const double r = c * 0.9;
    const Rgba colour = Hex(0x8A7CF0);
    DrawRoundButton(cr, c, c * 0.96, r, colour);
    // A gear: eight rounded teeth around a ring.
    const double outer = r * 0.56;
    const double inner = r * 0.42;
    const int teeth = 8;
    // Leaves no current point, so the first line_to of the loop acts as a move_to.
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth takes four points, 11.25 degrees apart: inner, outer, outer, inner. The
        // half-step offset puts the first four at 5.625, 16.875, 28.125 and 39.375 degrees, so the
        // first tooth is centred on 22.5.
        const double angle = i * std::numbers::pi * 2 / (teeth * 4) + std::numbers::pi / (teeth * 4);
        const double radius = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
        cairo_line_to(cr, c + radius * std::cos(angle), c + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    PathCircle(cr, c, c, r * 0.17);
    // Even-odd makes the small circle a hole whichever way it is wound. The rule belongs to the
    // context, not the path, so it is set back below for later drawing.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillOutlined(cr, kIconWhite, OutlineOf(colour), r * 0.07);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Paints from back to front: shadow, side, top face, ring, dots. The width follows the canvas, but
// the heights are fixed pixels: the drum reaches from 78 - 58 = 20 down to 78 + 46 + 58 = 182,
// before its outline and shadow.
void DrawMenuItemFrame(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double cx = w / 2;
    const double rx = w / 2 - 14;
    const double ry = 58;
    const double top = 78;
    const double depth = 46;
    const Rgba side = Hex(0xF59AB5);
    const Rgba face = Hex(0xFFE6EE);
    DrawGroundShadow(cr, cx, top + depth + 40, rx * 1.02, ry * 0.9);
    // The side of the drum.
    cairo_move_to(cr, cx - rx, top);
    cairo_line_to(cr, cx - rx, top + depth);
    cairo_save(cr);
    cairo_translate(cr, cx, top + depth);
    // Under this scale a unit circle becomes the rim's ellipse. Going negative from pi to 0 passes
    // pi / 2, which points down in cairo, so the front edge is traced. The restore comes before
    // the stroke so that the outline keeps an even width.
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, std::numbers::pi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx, top);
    cairo_close_path(cr);
    // The straight upper edge of this shape is hidden by the top face painted next.
    FillOutlined(cr, LinearGradient(cx - rx, 0, cx + rx, 0, Darker(side, 0.05), Lighter(side, 0.2)), OutlineOf(side));
    // The top face with a ring of dots.
    PathEllipse(cr, cx, top, rx, ry);
    FillOutlined(cr, LinearGradient(0, top - ry, 0, top + ry, Hex(0xFFFFFF), face), OutlineOf(side));
    PathEllipse(cr, cx, top, rx * 0.8, ry * 0.72);
    Stroke(cr, Hex(0xF7B8CB), 6);
    // White dots along the front of the side.
    for (int i = 0; i < 9; ++i) {
        // Angles run from 18 to 162 degrees, where the sine is positive, so the dots follow the
        // front curve: the middle one sits at y = 78 + 23 + 58 = 159, the end ones near 119.
        const double angle = std::numbers::pi * (0.1 + i * 0.1);
        PathCircle(cr, cx + std::cos(angle) * rx * 0.96, top + depth * 0.5 + std::sin(angle) * ry, 8);
    }
    Fill(cr, Hex(0xFFFFFF, 0.85));
}

void DrawLoadingScreen(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    PaintVerticalGradient(cr, w, h, Hex(0xBFE6FF), Hex(0xFFE0EC));
    // Each row is x, bottom and width in fixed pixels, while the rest of the picture follows w and
    // h.
    const double clouds[][3] = {{260, 300, 320}, {1640, 240, 280}, {1500, 900, 360}, {380, 960, 300}};
    for (const auto& c : clouds) DrawCloud(cr, c[0], c[1], c[2], 0.85);
    const Rgba confetti[] = {Hex(0xFF8FB1), Hex(0xFFD23F), Hex(0x8FD3F4), Hex(0xB69CFF), Hex(0x8EDB7E)};
    for (int i = 0; i < 40; ++i) {
        // A low-discrepancy scatter (the plastic-number sequence): even, without clumps or rows.
        const double x = 60 + std::fmod(0.5 + i * 0.7548776662, 1.0) * (w - 120);
        const double y = 60 + std::fmod(0.5 + i * 0.5698402910, 1.0) * (h - 120);
        // Keeps a box of 680 by 840 free for the badge and the dots, so fewer than 40 stars may
        // appear.
        if (std::abs(x - w / 2) < 340 && std::abs(y - h / 2) < 420) continue;
        // The size cycles through outer radii 16, 22 and 28 with the inner at half, well within
        // the 60 pixel margin.
        PathStar(cr, x, y, 16 + (i % 3) * 6, 8 + (i % 3) * 3, 5);
        Fill(cr, WithAlpha(confetti[i % 5], 0.7));
    }
    // The clinic's badge: a heart on a white disc with a paw print on it.
    const double cx = w / 2;
    const double cy = h / 2 - 60;
    DrawGroundShadow(cr, cx, cy + 250, 260, 40);
    PathCircle(cr, cx, cy, 230);
    FillOutlined(cr, BallShade(cx, cy, 230, Hex(0xFFFFFF)), Hex(0x9AC9E6), 10);
    PathHeart(cr, cx, cy - 110, 300);
    FillOutlined(cr, BallShade(cx, cy, 160, Hex(0xF2607C)), OutlineOf(Hex(0xF2607C)), 8);
    PathPawPrint(cr, cx, cy + 10, 150);
    Fill(cr, Hex(0xFFFFFF));
    // Three dots that say "wait a moment".
    const Rgba dots[] = {Hex(0xFF8FB1), Hex(0xFFC93C), Hex(0x6CC8F0)};
    for (int i = 0; i < 3; ++i) {
        // Centres 90 apart with radius 30 leave gaps of 30 between the dots, before outlines.
        const double x = cx + (i - 1) * 90;
        PathCircle(cr, x, cy + 330, 30);
        FillOutlined(cr, BallShade(x, cy + 330, 30, dots[i]), OutlineOf(dots[i]), 5);
    }
}

}  // namespace Artgen
