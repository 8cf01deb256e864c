// Effects: the transition mask, stars and sparkles, the tutorial's finger.
#include <algorithm>
#include <cmath>

#include "tools/artgen/Paint.h"
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {

// Dark (0) at the middle, light (1) at the corners, in both grey level and alpha: the transition
// covers where the mask is below its value, so a growing value makes a growing disc.
void DrawTransitionMask(Canvas& canvas) {
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    const double corner = std::hypot(cx, cy);
    canvas.SetPixels([&](int x, int y) {
        const double t = std::min(1.0, std::hypot(x + 0.5 - cx, y + 0.5 - cy) / corner);
        return Rgba{t, t, t, t};
    });
}

void DrawStar(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double c = canvas.width() / 2.0;
    const Rgba gold = Hex(0xFFC83D);
    PathStar(cr, c, c + c * 0.06, c * 0.92, c * 0.44, 5);
    FillOutlined(cr, BallShade(c, c, c * 0.9, gold), OutlineOf(gold), c * 0.07);
    DrawShine(cr, c - c * 0.25, c - c * 0.2, c * 0.14, c * 0.07);
}

void DrawSparkle(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double c = canvas.width() / 2.0;
    PathCircle(cr, c, c, c);
    Fill(cr, Glow(c, c, c, Hex(0xFFF6B8, 0.7)));
    PathStar(cr, c, c, c * 0.95, c * 0.18, 4);
    Fill(cr, Glow(c, c, c * 0.95, Hex(0xFFFFFF)));
}

// A hand pointing up; the tip of the finger is at (100, 22) of the 200 x 260 picture.
void DrawTutorialFinger(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const Rgba skin = Hex(0xFFD3B4);
    const Rgba sleeve = Hex(0x6EC4F5);
    const Rgba line = OutlineOf(skin);
    PathRoundedRect(cr, 54, 214, 112, 42, 12);
    FillOutlined(cr, CylinderShade(54, 166, sleeve), OutlineOf(sleeve));
    // Fist with the thumb across it, then the pointing finger.
    PathRoundedRect(cr, 52, 110, 118, 118, 44);
    FillOutlined(cr, BallShade(111, 160, 80, skin), line);
    PathRoundedRect(cr, 78, 18, 46, 140, 23);
    FillOutlined(cr, CylinderShade(78, 124, skin), line);
    PathRoundedRect(cr, 88, 26, 26, 26, 10);
    Fill(cr, Hex(0xFFFFFF, 0.6));
    for (double y : {150.0, 178.0}) {
        cairo_move_to(cr, 130, y);
        cairo_line_to(cr, 166, y);
    }
    Stroke(cr, WithAlpha(line, 0.7), 4);
    cairo_move_to(cr, 56, 150);
    cairo_curve_to(cr, 40, 180, 70, 200, 110, 192);
    StrokeOutlined(cr, skin, line, 26);
}

}  // namespace Artgen
