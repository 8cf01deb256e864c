// The tools that do something to the patient: tweezers, flashlight, bandage roll, napkin.
#include <cmath>
#include <numbers>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {

// One arm is described once and mirrored by `side`. The gradients leave `side` out, so the light
// falls from the left across both arms instead of being mirrored too.
void DrawTongs(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double cx = canvas.width() / 2.0;
    const Rgba grip = Hex(0x5AA9F0);
    for (double side : {-1.0, 1.0}) {
        // One arm: from the joined top out and down, its tip bent back in.
        cairo_move_to(cr, cx - side * 4, 30);
        cairo_curve_to(cr, cx + side * 30, 80, cx + side * 44, 220, cx + side * 36, 300);
        // The tips stop 4 pixels from the centre line, leaving a gap of 8 between the arms, less
        // their outlines.
        cairo_line_to(cr, cx + side * 10, 362);
        cairo_line_to(cr, cx + side * 4, 356);
        cairo_line_to(cr, cx + side * 22, 296);
        cairo_curve_to(cr, cx + side * 26, 220, cx + side * 14, 90, cx - side * 4, 44);
        cairo_close_path(cr);
        FillOutlined(cr, LinearGradient(cx - 50, 0, cx + 50, 0, Lighter(kMetal, 0.4), Darker(kMetal, 0.1)), OutlineOf(kMetal), 4);
        // The grip's path is built in a tilted frame, but restoring keeps the path and drops only
        // the tilt. The gradient below is therefore still in canvas coordinates.
        cairo_save(cr);
        cairo_translate(cr, cx + side * 32, 175);
        cairo_rotate(cr, -side * 0.12);
        PathRoundedRect(cr, -11, -50, 22, 100, 10);
        cairo_restore(cr);
        FillOutlined(cr, LinearGradient(cx - 50, 0, cx + 50, 0, Lighter(grip, 0.3), grip), OutlineOf(grip), 4);
    }
    // Drawn last, this cap spans y = 16 to 46 and hides where the two arms cross at the top.
    PathRoundedRect(cr, cx - 18, 16, 36, 30, 12);
    FillOutlined(cr, CylinderShade(cx - 18, cx + 18, kMetal), OutlineOf(kMetal), 4);
}

// The lamp points up. Its head is drawn after the handle and overlaps it between y = 130 and 140,
// which hides the joint.
void DrawFlashlight(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double cx = canvas.width() / 2.0;
    const Rgba body = Hex(0xFFC63D);
    PathRoundedRect(cr, cx - 36, 130, 72, 220, 22);
    FillOutlined(cr, CylinderShade(cx - 36, cx + 36, body), OutlineOf(body));
    for (double y : {290.0, 310.0, 330.0}) {
        cairo_move_to(cr, cx - 30, y);
        cairo_line_to(cr, cx + 30, y);
    }
    Stroke(cr, Darker(body, 0.2), 4);
    PathRoundedRect(cr, cx - 12, 180, 24, 40, 10);
    FillOutlined(cr, BallShade(cx, 200, 16, Hex(0xF0405A)), OutlineOf(Hex(0xF0405A)), 4);
    // The head widening to the lens.
    cairo_move_to(cr, cx - 40, 140);
    cairo_line_to(cr, cx - 70, 48);
    cairo_line_to(cr, cx + 70, 48);
    cairo_line_to(cr, cx + 40, 140);
    cairo_close_path(cr);
    FillOutlined(cr, CylinderShade(cx - 70, cx + 70, kMetal), OutlineOf(kMetal));
    // The halo is wider than the lens, 86 against 70, and drawn before it, so its light shows past
    // the rim.
    PathEllipse(cr, cx, 44, 86, 34);
    Fill(cr, Glow(cx, 44, 86, Hex(0xFFF7B0, 0.8)));
    PathEllipse(cr, cx, 46, 70, 18);
    FillOutlined(cr, Glow(cx, 46, 70, Hex(0xFFFDE6)), OutlineOf(kMetal));
}

void DrawBandageRoll(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const Rgba gauze = Hex(0xFFFFFF);
    const Rgba line = Hex(0x9AA3BD);
    // The loose end unrolled along the ground.
    cairo_move_to(cr, 96, 196);
    cairo_curve_to(cr, 150, 200, 180, 176, 250, 190);
    cairo_line_to(cr, 246, 214);
    cairo_curve_to(cr, 180, 202, 150, 222, 96, 216);
    cairo_close_path(cr);
    FillOutlined(cr, LinearGradient(96, 0, 250, 0, Hex(0xEEF1F8), gauze), line, 4);
    PathCircle(cr, 100, 112, 94);
    FillOutlined(cr, BallShade(100, 112, 94, Hex(0xF4F6FB)), line, 5);
    // Five arcs, with radii 24 to 88, suggest the wound layers. Each needs a new sub-path, or
    // cairo would join it by a line to the end of the one before.
    for (double r = 24; r < 90; r += 16) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 100, 112, r, 0.4, 0.4 + 1.7 * std::numbers::pi);
    }
    Stroke(cr, Hex(0xCDD3E3), 3);
    PathCircle(cr, 100, 112, 16);
    FillOutlined(cr, Hex(0xE2E6F0), line, 4);
}

void DrawNapkin(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const Rgba tissue = Hex(0xCFEAFF);
    // From here to the restore, the origin is the napkin's middle and everything is tilted
    // slightly.
    cairo_save(cr);
    cairo_translate(cr, 120, 100);
    cairo_rotate(cr, -0.12);
    // A wavy-edged square of tissue, folded once.
    const double s = 82;
    cairo_move_to(cr, -s, -s);
    // Only the top edge is computed, then turned by quarter turns for the other three. Its 36
    // steps make six full waves, so the sine is back at zero at each corner and the edges meet.
    // Another step count should be a multiple of 3 to keep that.
    for (int edge = 0; edge < 4; ++edge) {
        const double angle = edge * std::numbers::pi / 2;
        const double c = std::cos(angle);
        const double sn = std::sin(angle);
        for (int i = 1; i <= 36; ++i) {
            const double x = -s + i * (2 * s / 36);
            const double y = -s + 3.5 * std::sin(i * std::numbers::pi / 3);
            cairo_line_to(cr, x * c - y * sn, x * sn + y * c);
        }
    }
    cairo_close_path(cr);
    FillOutlined(cr, LinearGradient(-s, -s, s, s, Lighter(tissue, 0.5), tissue), OutlineOf(tissue), 5);
    cairo_move_to(cr, -s + 6, s - 6);
    cairo_line_to(cr, s - 6, -s + 6);
    Stroke(cr, Darker(tissue, 0.12), 4);
    // The dots reach 60 from the middle, well inside the edge at 82.
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) PathCircle(cr, i * 30, j * 30, 3.5);
    }
    Fill(cr, Hex(0xFFFFFF, 0.9));
    cairo_restore(cr);
}

}  // namespace Artgen
