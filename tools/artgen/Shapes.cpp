/*
 * Builds cairo paths for basic shapes, paints them, and combines both into ready-made pieces such
 * as clouds, plasters and buttons. The Path functions add to the context's current path, so
 * several shapes can be gathered before one paint call; the fill and stroke helpers then paint
 * that path and clear it. Everything passes through the shared cairo context: colour, line width
 * and fill rule stay as a helper left them unless a save and restore surrounds the call. A
 * gradient is fixed to the coordinates in force when it is set as the source, so where a restore
 * stands matters.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Artgen {

// A unit circle under a scale. The restore comes before any painting, so a later stroke keeps an
// even width instead of being stretched. The new subpath avoids a line from the previous point.
// Neither radius may be 0, as cairo rejects such a scale and the context stays in error.
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void PathCircle(cairo_t* cr, double cx, double cy, double r) { PathEllipse(cr, cx, cy, r, r); }

void PathRoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // Limits the radius to half the shorter side so that the corners never overlap: a 100 x 20
    // rectangle asked for 30 gets 10, which makes its ends half circles. cairo_arc draws the
    // straight sides itself by joining each corner to the last.
    const double r = std::min(radius, std::min(width, height) / 2);
    const double half = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -half, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, half);
    cairo_arc(cr, x + r, y + height - r, r, half, 2 * half);
    cairo_arc(cr, x + r, y + r, r, 2 * half, 3 * half);
    cairo_close_path(cr);
}

void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner corners: 5 points give 10 corners, 36
        // degrees apart.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

// `top` is a reference height, not the notch: with size 18 the notch lies 2.7 below it and the tip
// 15.3 below. The last two curves mirror the first two about cx, so change them in pairs.
void PathHeart(cairo_t* cr, double cx, double top, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top + s * 0.3);
    cairo_curve_to(cr, cx - s * 0.2, top - s * 0.45, cx - s * 1.1, top - s * 0.2, cx - s, top + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, top + s * 1.0, cx - s * 0.3, top + s * 1.3, cx, top + s * 1.7);
    cairo_curve_to(cr, cx + s * 0.3, top + s * 1.3, cx + s * 0.9, top + s * 1.0, cx + s, top + s * 0.45);
    cairo_curve_to(cr, cx + s * 1.1, top - s * 0.2, cx + s * 0.2, top - s * 0.45, cx, top + s * 0.3);
    cairo_close_path(cr);
}

void PathDrop(cairo_t* cr, double cx, double tip, double r) {
    // The round part is centred 2.2 r below the tip, making the drop 3.2 r tall. With y pointing
    // down, the arc from 0 to pi runs through the bottom.
    const double centre = tip + r * 2.2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, tip);
    cairo_curve_to(cr, cx + r * 0.4, tip + r * 0.9, cx + r, centre - r * 0.7, cx + r, centre);
    cairo_arc(cr, cx, centre, r, 0, std::numbers::pi);
    cairo_curve_to(cr, cx - r, centre - r * 0.7, cx - r * 0.4, tip + r * 0.9, cx, tip);
    cairo_close_path(cr);
}

namespace {

// cairo_stroke uses up the path, so this has to be the last step of a helper.
void OutlineAndClear(cairo_t* cr, Rgba outline, double width) {
    SetColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

// The outline is centred on the edge and painted last, so half of it covers the fill. On
// overlapping shapes it would also show their inner edges; FillOutlinedUnion is for those.
void FillOutlined(cairo_t* cr, Rgba fill, Rgba outline, double width) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    OutlineAndClear(cr, outline, width);
}

void FillOutlined(cairo_t* cr, const Pattern& fill, Rgba outline, double width) {
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    OutlineAndClear(cr, outline, width);
}

namespace {

// The outline at twice its width behind, the fill over it: only the outer half of the union's edge stays.
void StrokeBehind(cairo_t* cr, Rgba outline, double width) {
    // The rule stays set for the fill that follows, which must cover the overlaps too; even-odd
    // would leave holes there.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, outline);
    cairo_set_line_width(cr, width * 2);
    cairo_stroke_preserve(cr);
}

}  // namespace

// Needs an opaque fill: the outlines inside the union are merely painted over and would show
// through a translucent one.
void FillOutlinedUnion(cairo_t* cr, Rgba fill, Rgba outline, double width) {
    StrokeBehind(cr, outline, width);
    Fill(cr, fill);
}

void FillOutlinedUnion(cairo_t* cr, const Pattern& fill, Rgba outline, double width) {
    StrokeBehind(cr, outline, width);
    Fill(cr, fill);
}

void Fill(cairo_t* cr, Rgba fill) {
    SetColour(cr, fill);
    cairo_fill(cr);
}

void Fill(cairo_t* cr, const Pattern& fill) {
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
}

void PaintVerticalGradient(cairo_t* cr, double width, double height, Rgba top, Rgba bottom) {
    cairo_rectangle(cr, 0, 0, width, height);
    Fill(cr, LinearGradient(0, 0, 0, height, top, bottom));
}

void Stroke(cairo_t* cr, Rgba colour, double width) { OutlineAndClear(cr, colour, width); }

// Strokes the same path twice, the wider one first. A width of 20 with an outline of 4 gives 28
// and then 20, leaving 4 on each side.
void StrokeOutlined(cairo_t* cr, Rgba fill, Rgba outline, double width, double outlineWidth) {
    SetColour(cr, outline);
    cairo_set_line_width(cr, width + 2 * outlineWidth);
    cairo_stroke_preserve(cr);
    SetColour(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void DrawCloud(cairo_t* cr, double cx, double bottom, double width, double alpha) {
    const double u = width / 10;
    // Offset x, offset y and radius in tenths of the width, from the middle of the flat base. The
    // highest puff reaches 5.4 up, where the gradient starts.
    const double puffs[][3] = {{-3.2, -1.6, 1.7}, {-1.2, -2.9, 2.5}, {1.4, -2.5, 2.2}, {3.3, -1.5, 1.6}};
    for (const auto& p : puffs) PathCircle(cr, cx + p[0] * u, bottom + p[1] * u, p[2] * u);
    PathRoundedRect(cr, cx - 5 * u, bottom - 2.6 * u, 10 * u, 2.6 * u, 1.3 * u);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // One fill for all the puffs and the base, so that with `alpha` below 1 the overlaps do not
    // turn denser.
    Fill(cr, LinearGradient(cx, bottom - 5.4 * u, cx, bottom, Hex(0xFFFFFF, alpha), Hex(0xE3ECFA, alpha)));
}

void PathPawPrint(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    PathEllipse(cr, cx, cy + s * 0.25, s * 0.55, s * 0.45);
    // Toe centres in half sizes, mirrored about cx. The toes reach 0.91 up and the pad 0.7 down,
    // so the print lies slightly high around cy.
    const double toes[][2] = {{-0.62, -0.28}, {-0.24, -0.66}, {0.24, -0.66}, {0.62, -0.28}};
    for (const auto& t : toes) PathEllipse(cr, cx + t[0] * s, cy + t[1] * s, s * 0.2, s * 0.25);
}

// Drawn around its own middle and painted before the restore, so the gradient turns with `angle`,
// in radians. The other measures follow from `length`: at 200 the plaster is 68 wide.
void DrawPlaster(cairo_t* cr, double cx, double cy, double length, double angle, Rgba tan) {
    const double w = length * 0.34;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    PathRoundedRect(cr, -length / 2, -w / 2, length, w, w / 2);
    FillOutlined(cr, LinearGradient(0, -w / 2, 0, w / 2, Lighter(tan, 0.3), tan), OutlineOf(tan), length * 0.03);
    PathRoundedRect(cr, -length * 0.16, -w * 0.34, length * 0.32, w * 0.68, w * 0.12);
    Fill(cr, Lighter(tan, 0.6));
    // The holes start at 0.28 of the length from the middle, clear of the pad, which ends at 0.16.
    for (double x : {-0.36, -0.28, 0.28, 0.36}) {
        for (double y : {-0.15, 0.15}) {
            PathCircle(cr, length * x, w * y, length * 0.015);
            Fill(cr, Darker(tan, 0.2));
        }
    }
    cairo_restore(cr);
}

void DrawGroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squashes a round glow into an ellipse, so the fill must happen before the restore. Neither
    // rx nor ry may be 0.
    cairo_scale(cr, 1, ry / rx);
    PathCircle(cr, 0, 0, rx);
    Fill(cr, Glow(0, 0, rx, Hex(0x3A2A4A, 0.35)));
    cairo_restore(cr);
}

void DrawShine(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    PathEllipse(cr, 0, 0, rx, ry);
    Fill(cr, Hex(0xFFFFFF, 0.55));
    cairo_restore(cr);
}

void DrawRoundButton(cairo_t* cr, double cx, double cy, double r, Rgba colour) {
    const double line = r * 0.06;
    PathEllipse(cr, cx, cy + r * 0.1, r, r * 0.98);
    Fill(cr, Hex(0x2A1B3D, 0.25));
    // Drawn half a line smaller so that the outline's outer edge falls exactly on `r`: for 100 the
    // line is 6 wide and covers 94 to 100.
    PathCircle(cr, cx, cy, r - line / 2);
    FillOutlined(cr, Darker(colour, 0.25), OutlineOf(colour), line);
    PathCircle(cr, cx, cy - r * 0.05, r * 0.84);
    Fill(cr, LinearGradient(cx, cy - r, cx, cy + r, Lighter(colour, 0.3), colour));
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.45);
    cairo_scale(cr, 1, 0.45);
    PathCircle(cr, 0, 0, r * 0.62);
    // Restored before the fill, unlike in DrawGroundShadow, because the gradient's heights are
    // given in the button's unsquashed coordinates. The gloss spans about 0.73 r to 0.17 r above
    // the middle, nearly the gradient's own range.
    cairo_restore(cr);
    Fill(cr, LinearGradient(cx, cy - r * 0.75, cx, cy - r * 0.2, Hex(0xFFFFFF, 0.6), Hex(0xFFFFFF, 0.05)));
}

}  // namespace Artgen
