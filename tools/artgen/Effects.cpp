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

// A hand pointing up with its index finger, the other three fingers curled beside it and the
// thumb across them; the tip of the finger is at (100, 22) of the 200 x 260 picture.
void DrawTutorialFinger(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const Rgba skin = Hex(0xFFD3B4);
    const Rgba sleeve = Hex(0x6EC4F5);
    const Rgba line = OutlineOf(skin);
    PathRoundedRect(cr, 66, 214, 112, 42, 12);
    FillOutlined(cr, CylinderShade(66, 178, sleeve), OutlineOf(sleeve));
    // The back of the hand, then the index finger rising from its left side.
    PathRoundedRect(cr, 62, 112, 116, 114, 40);
    FillOutlined(cr, BallShade(120, 164, 80, skin), line);
    PathRoundedRect(cr, 77, 18, 46, 140, 23);
    FillOutlined(cr, CylinderShade(77, 123, skin), line);
    PathRoundedRect(cr, 87, 26, 26, 24, 10);
    Fill(cr, Hex(0xFFFFFF, 0.6));
    // Three curled fingers stacked on the right, each a rounded knuckle.
    for (double top : {116.0, 148.0, 180.0}) {
        PathRoundedRect(cr, 124, top, 64, 34, 17);
        FillOutlined(cr, CylinderShade(124, 188, skin), line);
    }
    // The thumb, folded across the palm below the index finger.
    cairo_move_to(cr, 72, 150);
    cairo_curve_to(cr, 60, 186, 92, 206, 138, 198);
    StrokeOutlined(cr, skin, line, 28);
}

}  // namespace Artgen
