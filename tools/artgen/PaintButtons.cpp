// The paint activity's buttons: one round button per brush kind showing what it paints, the
// crayon of the colour buttons (drawn in greys: the scene tints it with each colour), and the two
// clear buttons.
#include <cmath>
#include <numbers>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

const Rgba kInk = Hex(0x2A1B3D);
const Rgba kBrushFace = Hex(0xEAF4FF);
const Rgba kRainbow[] = {Hex(0xFF5A5F), Hex(0xFFA64D), Hex(0xFFE14D), Hex(0x6BD66B), Hex(0x4DB8FF), Hex(0x9D7BFF)};

// Where a brush icon goes: the button's centre and the unit of its icon (a tenth of the face's
// radius), in pixels.
struct Face {
    double c;
    double u;
};

// Draws the button every brush icon sits on.
Face BrushButton(Canvas& canvas) {
    const double c = canvas.width() / 2.0;
    const double r = c * 0.9;
    DrawRoundButton(canvas.context(), c, c * 0.96, r, kBrushFace);
    return {c, r / 10};
}

// A stick along the diagonal from lower left to upper right, as pencils and brushes lie: the
// context is turned so that the stick runs along +x from its back end at x = 0.
void TurnToDiagonal(cairo_t* cr, const Face& f) {
    cairo_translate(cr, f.c + 4.6 * f.u, f.c - 4.6 * f.u);
    cairo_rotate(cr, std::numbers::pi * 0.75);
}

void DrawPencilIcon(cairo_t* cr, const Face& f) {
    const double u = f.u;
    cairo_save(cr);
    TurnToDiagonal(cr, f);
    const double half = 1.25 * u;
    // Eraser, ferrule, yellow body, the sharpened wood and its lead.
    PathRoundedRect(cr, 0, -half, 2 * u, 2 * half, 0.6 * u);
    FillOutlined(cr, Hex(0xFF9DB5), kInk, 0.6 * u);
    cairo_rectangle(cr, 1.8 * u, -half, 1.4 * u, 2 * half);
    FillOutlined(cr, kMetal, kInk, 0.6 * u);
    cairo_rectangle(cr, 3.2 * u, -half, 6.8 * u, 2 * half);
    FillOutlined(cr, LinearGradient(0, -half, 0, half, Hex(0xFFE066), Hex(0xF5B82E)), kInk, 0.6 * u);
    cairo_move_to(cr, 10 * u, -half);
    cairo_line_to(cr, 12.6 * u, 0);
    cairo_line_to(cr, 10 * u, half);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xF3D2A2), kInk, 0.6 * u);
    cairo_move_to(cr, 11.8 * u, -0.38 * u);
    cairo_line_to(cr, 12.6 * u, 0);
    cairo_line_to(cr, 11.8 * u, 0.38 * u);
    cairo_close_path(cr);
    Fill(cr, kInk);
    cairo_restore(cr);
}

void DrawBrushIcon(cairo_t* cr, const Face& f) {
    const double u = f.u;
    cairo_save(cr);
    TurnToDiagonal(cr, f);
    // A wooden handle thinning towards the ferrule, then bristles dipped in red.
    cairo_move_to(cr, 0, -0.8 * u);
    cairo_curve_to(cr, 2 * u, -1.1 * u, 5 * u, -0.9 * u, 6.5 * u, -0.7 * u);
    cairo_line_to(cr, 6.5 * u, 0.7 * u);
    cairo_curve_to(cr, 5 * u, 0.9 * u, 2 * u, 1.1 * u, 0, 0.8 * u);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xC98A4B), kInk, 0.6 * u);
    cairo_rectangle(cr, 6.4 * u, -1 * u, 1.8 * u, 2 * u);
    FillOutlined(cr, kMetal, kInk, 0.6 * u);
    cairo_move_to(cr, 8.2 * u, -1.1 * u);
    cairo_curve_to(cr, 10 * u, -1.5 * u, 11.5 * u, -0.8 * u, 12.8 * u, 0);
    cairo_curve_to(cr, 11.5 * u, 0.8 * u, 10 * u, 1.5 * u, 8.2 * u, 1.1 * u);
    cairo_close_path(cr);
    FillOutlined(cr, LinearGradient(8.2 * u, 0, 12.8 * u, 0, Hex(0xF7E3C0), Hex(0xF0434F)), kInk, 0.6 * u);
    cairo_restore(cr);
}

void DrawSprayIcon(cairo_t* cr, const Face& f) {
    const double c = f.c, u = f.u;
    // A can standing a little left of the middle, its mist drifting to the upper right.
    const double x0 = c - 4.4 * u, x1 = c + 0.4 * u;
    PathRoundedRect(cr, x0, c - 2.4 * u, x1 - x0, 7.4 * u, 1.2 * u);
    FillOutlined(cr, CylinderShade(x0, x1, Hex(0x4DB8FF)), kInk, 0.6 * u);
    cairo_rectangle(cr, x0 + 0.8 * u, c - 4 * u, x1 - x0 - 1.6 * u, 1.6 * u);
    FillOutlined(cr, Hex(0xFFFFFF), kInk, 0.6 * u);
    cairo_rectangle(cr, x1 - 1.8 * u, c - 4.8 * u, 1.4 * u, 0.9 * u);
    FillOutlined(cr, kMetal, kInk, 0.5 * u);
    const double mist[][3] = {{1.9, -4.6, 0.5}, {3.1, -5.4, 0.4}, {2.6, -3.3, 0.55}, {4.1, -4.1, 0.45},
                              {3.8, -2.4, 0.35}, {5.0, -5.0, 0.3}, {5.2, -3.1, 0.4}, {4.4, -6.0, 0.3}};
    for (const auto& dot : mist) PathCircle(cr, c + dot[0] * u, c + dot[1] * u, dot[2] * u);
    Fill(cr, Hex(0x4DB8FF));
}

void DrawScatterIcon(cairo_t* cr, const Face& f) {
    const double c = f.c, u = f.u;
    const double stars[][3] = {{-3, -2.6, 2.4}, {2.9, -3.2, 1.8}, {0.4, 0.6, 2.2}, {-3.4, 3.2, 1.6}, {3.4, 3.0, 2.0}};
    for (int i = 0; i < 5; ++i) {
        PathStar(cr, c + stars[i][0] * u, c + stars[i][1] * u, stars[i][2] * u, stars[i][2] * 0.45 * u, 5);
        FillOutlined(cr, kRainbow[(i * 2) % 6], kInk, 0.45 * u);
    }
}

void DrawScatterProIcon(cairo_t* cr, const Face& f) {
    const double c = f.c, u = f.u;
    // Hearts of several sizes, each turned its own way.
    const double hearts[][4] = {{-2.8, -3.6, 4.2, -0.4}, {2.6, -2.2, 3.2, 0.5}, {-1.0, 1.4, 3.8, 0.25}, {3.2, 2.6, 2.6, -0.6}};
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c + hearts[i][0] * u, c + hearts[i][1] * u);
        cairo_rotate(cr, hearts[i][3]);
        PathHeart(cr, 0, -hearts[i][2] * 0.4 * u, hearts[i][2] * u);
        cairo_restore(cr);
        FillOutlined(cr, i % 2 == 0 ? Hex(0xFF6F91) : Hex(0xB69CFF), kInk, 0.45 * u);
    }
}

void DrawRailIcon(cairo_t* cr, const Face& f) {
    const double u = f.u;
    cairo_save(cr);
    TurnToDiagonal(cr, f);
    cairo_translate(cr, 0.4 * u, 0);
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, (0.6 + i * 2) * u, -2.6 * u, 1 * u, 5.2 * u);
        FillOutlined(cr, Hex(0xB9824B), kInk, 0.4 * u);
    }
    for (double y : {-1.5, 1.5}) {
        cairo_rectangle(cr, 0, (y - 0.35) * u, 12 * u, 0.7 * u);
        FillOutlined(cr, Hex(0x8C96A8), kInk, 0.35 * u);
    }
    cairo_restore(cr);
}

void DrawSandIcon(cairo_t* cr, const Face& f) {
    const double c = f.c, u = f.u;
    // A heap of sand with grains on it.
    cairo_move_to(cr, c - 6 * u, c + 4 * u);
    cairo_curve_to(cr, c - 4 * u, c - 1 * u, c - 1.5 * u, c - 4.5 * u, c, c - 4.5 * u);
    cairo_curve_to(cr, c + 1.5 * u, c - 4.5 * u, c + 4 * u, c - 1 * u, c + 6 * u, c + 4 * u);
    cairo_close_path(cr);
    FillOutlined(cr, LinearGradient(c, c - 4.5 * u, c, c + 4 * u, Hex(0xF8DC9A), Hex(0xE2B25C)), kInk, 0.6 * u);
    const double grains[][2] = {{-2.5, 1.5}, {-0.6, -1.8}, {1.2, 0.4}, {3.0, 2.4}, {-3.8, 3.0}, {0.2, 2.8}, {2.0, -2.4}, {-1.6, -0.2}};
    for (const auto& g : grains) PathCircle(cr, c + g[0] * u, c + g[1] * u, 0.35 * u);
    Fill(cr, Hex(0xB98537));
}

void DrawPatternIcon(cairo_t* cr, const Face& f) {
    const double c = f.c, u = f.u;
    // A round swatch of the rainbow pattern: diagonal bands with white dots.
    cairo_save(cr);
    PathCircle(cr, c, c, 5.2 * u);
    cairo_clip(cr);
    for (int i = 0; i < 8; ++i) {
        const double d = (i - 4) * 1.9 * u;
        cairo_move_to(cr, c - 8 * u + d, c - 8 * u - d);
        cairo_line_to(cr, c + 8 * u + d, c + 8 * u - d);
        Stroke(cr, kRainbow[i % 6], 1.95 * u);
    }
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) PathCircle(cr, c + i * 2.6 * u, c + j * 2.6 * u + (i % 2) * 1.3 * u, 0.45 * u);
    }
    Fill(cr, Hex(0xFFFFFF));
    cairo_restore(cr);
    PathCircle(cr, c, c, 5.2 * u);
    Stroke(cr, kInk, 0.6 * u);
}

void DrawPasterIcon(cairo_t* cr, const Face& f) {
    const double c = f.c, u = f.u;
    // A star sticker with its white die-cut border.
    PathStar(cr, c, c + 0.3 * u, 5.6 * u, 2.7 * u, 5);
    cairo_set_line_width(cr, 1.6 * u);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    PathStar(cr, c, c + 0.3 * u, 5.6 * u, 2.7 * u, 5);
    FillOutlined(cr, BallShade(c, c, 5 * u, Hex(0xFFC93C)), Hex(0xE09A1E), 0.4 * u);
    DrawShine(cr, c - 1.2 * u, c - 1.2 * u, 0.9 * u, 0.45 * u);
}

void DrawRainbowIcon(cairo_t* cr, const Face& f) {
    const double c = f.c, u = f.u;
    for (int i = 0; i < 6; ++i) {
        cairo_arc(cr, c, c + 3 * u, (6 - i) * u, std::numbers::pi, 2 * std::numbers::pi);
        Stroke(cr, kRainbow[i], 1.05 * u);
    }
    DrawCloud(cr, c - 4.8 * u, c + 4 * u, 4 * u);
    DrawCloud(cr, c + 4.8 * u, c + 4 * u, 4 * u);
}

// A round button with a white icon drawn by `icon(cr, centre, unit)`.
template <class Icon>
void ActionButton(Canvas& canvas, Rgba colour, const Icon& icon) {
    cairo_t* cr = canvas.context();
    const double c = canvas.width() / 2.0;
    const double r = c * 0.9;
    DrawRoundButton(cr, c, c * 0.96, r, colour);
    icon(cr, c, r / 10);
}

}  // namespace

void DrawBrushButton(Canvas& canvas, BrushIcon icon) {
    const Face face = BrushButton(canvas);
    cairo_t* cr = canvas.context();
    switch (icon) {
        case BrushIcon::Pencil: DrawPencilIcon(cr, face); break;
        case BrushIcon::Brush: DrawBrushIcon(cr, face); break;
        case BrushIcon::Spray: DrawSprayIcon(cr, face); break;
        case BrushIcon::Scatter: DrawScatterIcon(cr, face); break;
        case BrushIcon::ScatterPro: DrawScatterProIcon(cr, face); break;
        case BrushIcon::Rail: DrawRailIcon(cr, face); break;
        case BrushIcon::Sand: DrawSandIcon(cr, face); break;
        case BrushIcon::Pattern: DrawPatternIcon(cr, face); break;
        case BrushIcon::Paster: DrawPasterIcon(cr, face); break;
        case BrushIcon::Rainbow: DrawRainbowIcon(cr, face); break;
    }
}

void DrawCrayon(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    const double x0 = w * 0.2, x1 = w * 0.8;
    const double body = h * 0.72;  // where the sharpened cone begins
    const Rgba outline = Hex(0x4A4A4A);
    // The stick, in greys that take the scene's colour, with a paper wrapper of two grooves.
    cairo_rectangle(cr, x0, 0, x1 - x0, body);
    FillOutlined(cr, CylinderShade(x0, x1, Hex(0xE6E6E6)), outline, 6);
    for (double y : {body - 70, body - 30}) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        Stroke(cr, Hex(0x9A9A9A), 8);
    }
    // The sharpened cone, its tip a shade darker where it was worn down.
    cairo_move_to(cr, x0, body);
    cairo_line_to(cr, x1, body);
    cairo_line_to(cr, w * 0.58, h - 10);
    cairo_line_to(cr, w * 0.42, h - 10);
    cairo_close_path(cr);
    FillOutlined(cr, CylinderShade(x0, x1, Hex(0xFFFFFF)), outline, 6);
    cairo_move_to(cr, w * 0.45, h - 40);
    cairo_line_to(cr, w * 0.55, h - 40);
    cairo_line_to(cr, w * 0.58, h - 10);
    cairo_line_to(cr, w * 0.42, h - 10);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xB0B0B0), outline, 5);
}

void DrawClearButton(Canvas& canvas) {
    ActionButton(canvas, Hex(0xFF8FB1), [](cairo_t* cr, double c, double u) {
        // A clean sheet with a folded corner and a twinkle.
        cairo_move_to(cr, c - 3.6 * u, c - 4.8 * u);
        cairo_line_to(cr, c + 1.6 * u, c - 4.8 * u);
        cairo_line_to(cr, c + 3.6 * u, c - 2.8 * u);
        cairo_line_to(cr, c + 3.6 * u, c + 4.8 * u);
        cairo_line_to(cr, c - 3.6 * u, c + 4.8 * u);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xFFFFFF), OutlineOf(Hex(0xFF8FB1)), 0.6 * u);
        cairo_move_to(cr, c + 1.6 * u, c - 4.8 * u);
        cairo_line_to(cr, c + 1.6 * u, c - 2.8 * u);
        cairo_line_to(cr, c + 3.6 * u, c - 2.8 * u);
        Stroke(cr, OutlineOf(Hex(0xFF8FB1)), 0.5 * u);
        PathStar(cr, c - 0.4 * u, c + 1 * u, 2.2 * u, 0.7 * u, 4);
        Fill(cr, Hex(0xFFC93C));
    });
}

void DrawRestoreButton(Canvas& canvas) {
    ActionButton(canvas, Hex(0x6CCB7A), [](cairo_t* cr, double c, double u) {
        // A fat arrow going round, its head at the top pointing into the gap: start the picture again.
        const double r = 3.6 * u;
        const double from = -std::numbers::pi * 0.3, to = std::numbers::pi * 1.38;
        cairo_arc(cr, c, c, r, from, to);
        StrokeOutlined(cr, Hex(0xFFFFFF), OutlineOf(Hex(0x6CCB7A)), 1.8 * u, 0.6 * u);
        const double endX = c + r * std::cos(to), endY = c + r * std::sin(to);
        const double alongX = -std::sin(to), alongY = std::cos(to);  // the way the arc runs
        const double outX = std::cos(to), outY = std::sin(to);
        cairo_move_to(cr, endX + alongX * 3 * u, endY + alongY * 3 * u);
        cairo_line_to(cr, endX + outX * 2.4 * u - alongX * 0.4 * u, endY + outY * 2.4 * u - alongY * 0.4 * u);
        cairo_line_to(cr, endX - outX * 2.4 * u - alongX * 0.4 * u, endY - outY * 2.4 * u - alongY * 0.4 * u);
        cairo_close_path(cr);
        FillOutlined(cr, Hex(0xFFFFFF), OutlineOf(Hex(0x6CCB7A)), 0.6 * u);
    });
}

}  // namespace Artgen
