// What tools lie in and what used things go into: the tray and the rubbish box.
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {

// Rim and hollow are both measured from the canvas's edges, so the rim stays 36 wide at the sides,
// 24 above and 30 below at any size.
void DrawTray(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    const Rgba plastic = Hex(0x8FD8C8);
    DrawGroundShadow(cr, w / 2, h - 22, w * 0.5, 20);
    PathRoundedRect(cr, 14, 20, w - 28, h - 50, 60);
    FillOutlined(cr, LinearGradient(0, 20, 0, h - 30, Lighter(plastic, 0.25), Darker(plastic, 0.1)), OutlineOf(plastic));
    // The hollow the tools lie in.
    PathRoundedRect(cr, 50, 44, w - 100, h - 104, 44);
    // The shading runs opposite to the rim's, dark at the top and light at the bottom, which makes
    // this part look sunken.
    FillOutlined(cr, LinearGradient(0, 44, 0, h - 60, Darker(plastic, 0.12), Lighter(plastic, 0.45)), Darker(plastic, 0.25), 4);
    DrawShine(cr, w * 0.2, 34, w * 0.1, 6, 0);
}

void DrawRubbishBox(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double cx = canvas.width() / 2.0;
    const double h = canvas.height();
    const Rgba bin = Hex(0x6CC36A);
    DrawGroundShadow(cr, cx, h - 10, 110, 14);
    cairo_move_to(cr, cx - 96, 76);
    cairo_line_to(cr, cx + 96, 76);
    cairo_line_to(cr, cx + 76, h - 12);
    cairo_line_to(cr, cx - 76, h - 12);
    cairo_close_path(cr);
    FillOutlined(cr, CylinderShade(cx - 96, cx + 96, bin), OutlineOf(bin));
    // The ribs lean inwards by 0.82, close to the taper of the sides (76 / 96, about 0.79).
    for (double dx : {-48.0, 0.0, 48.0}) {
        cairo_move_to(cr, cx + dx, 100);
        cairo_line_to(cr, cx + dx * 0.82, h - 36);
    }
    Stroke(cr, Darker(bin, 0.2), 8);
    // The lid covers the box's upper edge at y = 76 and overhangs it by 14 on each side; the
    // handle and its dark opening then go on top.
    PathRoundedRect(cr, cx - 110, 50, 220, 34, 14);
    FillOutlined(cr, CylinderShade(cx - 110, cx + 110, Darker(bin, 0.08)), OutlineOf(bin));
    PathRoundedRect(cr, cx - 34, 24, 68, 34, 14);
    FillOutlined(cr, CylinderShade(cx - 34, cx + 34, Darker(bin, 0.08)), OutlineOf(bin));
    PathRoundedRect(cr, cx - 18, 34, 36, 14, 6);
    Fill(cr, Darker(bin, 0.35));
}

}  // namespace Artgen
