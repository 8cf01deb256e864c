// What the child cleans away: germs and dirt.
#include <cmath>
#include <numbers>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// A closed wobbly outline about (cx, cy): radius r changed by `wobble` (fractions of r) waves.
void PathBlob(cairo_t* cr, double cx, double cy, double r, double wobble, int waves, double phase) {
    // Starting a new subpath drops the current point, so the first cairo_line_to acts as a move
    // and no stray line runs in from whatever was drawn before.
    cairo_new_sub_path(cr);
    // A point every 3 degrees. Because `waves` is a whole number, i = 120 lands on the same spot
    // as i = 0 and the outline closes without a step.
    for (int i = 0; i <= 120; ++i) {
        const double angle = i * 2 * std::numbers::pi / 120;
        // The two waves together shift the radius by at most 1.5 * wobble: a wobble of 0.06 keeps
        // it between 0.91 r and 1.09 r.
        const double radius = r * (1 + wobble * std::sin(waves * angle + phase) + wobble * 0.5 * std::sin((waves + 3) * angle + phase * 2));
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

struct GermLook {
    Rgba body;
    int bumps;
    int eyes;
};

GermLook LookOf(GermKind kind) {
    switch (kind) {
        case GermKind::Green: return {Hex(0x86D45B), 7, 2};
        case GermKind::Purple: return {Hex(0xB07CEB), 9, 1};
        case GermKind::Blue: return {Hex(0x5EC2E8), 6, 3};
    }
    // A kind without a case gets the empty look: a black body with no feelers and no eyes.
    return {};
}

}  // namespace

void DrawGerm(Canvas& canvas, GermKind kind) {
    cairo_t* cr = canvas.context();
    const double c = canvas.width() / 2.0;
    // Both centre coordinates and the radius come from the width, so the canvas has to be square.
    // At 160 wide r is 48, and the knobs reach 1.51 r, about 72 of the 80 to the edge.
    const double r = canvas.width() * 0.3;
    const GermLook look = LookOf(kind);
    // Knobbed feelers all round, then the body over them.
    for (int i = 0; i < look.bumps; ++i) {
        const double angle = i * 2 * std::numbers::pi / look.bumps + 0.3;
        const double x = c + std::cos(angle) * r * 1.35;
        const double y = c + std::sin(angle) * r * 1.35;
        // The stem starts at 0.8 r, inside the blob's smallest radius, so the body painted later
        // hides its root. The knob drawn next covers its outer end.
        cairo_move_to(cr, c + std::cos(angle) * r * 0.8, c + std::sin(angle) * r * 0.8);
        cairo_line_to(cr, x, y);
        StrokeOutlined(cr, look.body, OutlineOf(look.body), 7, 3.5);
        PathCircle(cr, x, y, r * 0.16);
        FillOutlined(cr, BallShade(x, y, r * 0.16, Lighter(look.body, 0.2)), OutlineOf(look.body), 3.5);
    }
    PathBlob(cr, c, c, r, 0.06, look.bumps, 0.5);
    FillOutlined(cr, BallShade(c, c, r, look.body), OutlineOf(look.body), 4.5);
    for (double spot : {0.0, 2.1, 4.2}) {
        PathCircle(cr, c + std::cos(spot) * r * 0.6, c + std::sin(spot) * r * 0.6, r * 0.1);
        Fill(cr, WithAlpha(Darker(look.body, 0.2), 0.6));
    }
    // Eyes in a row, a cheeky grin with one tooth.
    const double eyeR = look.eyes == 1 ? r * 0.34 : r * 0.22;
    for (int i = 0; i < look.eyes; ++i) {
        // Centres the row on the body: three eyes sit at -2.2, 0 and 2.2 eye radii, two at -1.1
        // and 1.1, leaving a gap of 0.2 radii between neighbours.
        const double x = c + (i - (look.eyes - 1) / 2.0) * eyeR * 2.2;
        const double y = c - r * 0.2;
        PathCircle(cr, x, y, eyeR);
        FillOutlined(cr, Hex(0xFFFFFF), OutlineOf(look.body), 3.5);
        PathCircle(cr, x + eyeR * 0.15, y + eyeR * 0.15, eyeR * 0.55);
        Fill(cr, Hex(0x2A1B3D));
        PathCircle(cr, x - eyeR * 0.05, y - eyeR * 0.1, eyeR * 0.2);
        Fill(cr, Hex(0xFFFFFF));
    }
    const double mouthY = c + r * 0.35;
    cairo_move_to(cr, c - r * 0.42, mouthY - r * 0.06);
    // The curve dips to 0.21 r below mouthY at its middle, and closing the path draws the straight
    // upper lip. The tooth ends at 0.14 r, so it stays inside the mouth.
    cairo_curve_to(cr, c - r * 0.2, mouthY + r * 0.3, c + r * 0.2, mouthY + r * 0.3, c + r * 0.42, mouthY - r * 0.06);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0x7A2E4A), OutlineOf(look.body), 3.5);
    cairo_rectangle(cr, c - r * 0.06, mouthY + r * 0.02, r * 0.14, r * 0.12);
    Fill(cr, Hex(0xFFFFFF));
}

void DrawDirt(Canvas& canvas, int variant) {
    cairo_t* cr = canvas.context();
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    // Sized by the height, the shorter side of the 200 by 160 dirt pictures.
    const double r = canvas.height() * 0.34;
    const Rgba mud = Hex(0x8A5A34);
    // The variant turns both the blob and its splashes, with no random numbers, so each variant
    // looks the same on every run.
    const double phase = 1.3 + variant * 2.4;
    PathBlob(cr, cx, cy, r, 0.12, 5 + variant, phase);
    // The shade's radius of 1.2 r takes in the blob's bulges, which can reach 1.18 r.
    FillOutlined(cr, BallShade(cx, cy, r * 1.2, mud), Darker(mud, 0.35), 3);
    // Splashes around it.
    for (int i = 0; i < 5; ++i) {
        const double angle = phase + i * 1.3;
        // Distances go 1.35, 1.47 and 1.59 r, then repeat. With r = 54.4 on a 200 by 160 canvas, a
        // splash reaches at most about 96 sideways and 73 up or down before its outline, inside
        // the 100 and 80 there are.
        const double d = r * (1.35 + 0.12 * (i % 3));
        const double x = cx + std::cos(angle) * d * 1.05;
        const double y = cy + std::sin(angle) * d * 0.78;
        PathCircle(cr, x, y, r * (0.1 + 0.04 * (i % 2)));
        FillOutlined(cr, mud, Darker(mud, 0.35), 2.5);
    }
    PathEllipse(cr, cx - r * 0.3, cy - r * 0.3, r * 0.22, r * 0.12);
    Fill(cr, Hex(0xFFFFFF, 0.25));
}

}  // namespace Artgen
