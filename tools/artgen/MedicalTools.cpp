// The tools that hold a medicine: throat spray, syringe, thermometer, pipette.
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// Partly transparent, so glass painted on an empty canvas stays see-through in the finished
// picture.
const Rgba kGlass = Hex(0xDDF1FF, 0.75);
const Rgba kGlassLine = Hex(0x5E7FA8);

// Short marks up the side of a glass part, every `step` pixels from `top` to `bottom`.
void DrawScale(cairo_t* cr, double x, double top, double bottom, double step, Rgba colour) {
    // Even marks are 18 long and odd ones 10. `bottom` is a limit, not a promised mark: from 130
    // to 300 in steps of 20, the last mark falls at 290.
    int i = 0;
    for (double y = top; y <= bottom; y += step, ++i) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + (i % 2 == 0 ? 18 : 10), y);
    }
    Stroke(cr, colour, 3);
}

}  // namespace

// Built from the nozzle down, each part hiding the end of the one before: the pump covers the
// nozzle's foot at y = 70, the neck covers the pump's lower edge, and the bottle, from 128, covers
// the neck's.
void DrawSpray(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const Rgba bottle = Hex(0xE9F5FF);
    const Rgba pump = Hex(0x4FA3F0);
    // The long bent nozzle that goes into the mouth.
    cairo_move_to(cr, 100, 70);
    cairo_line_to(cr, 100, 42);
    cairo_curve_to(cr, 100, 24, 120, 20, 178, 18);
    StrokeOutlined(cr, Hex(0xFFFFFF), OutlineOf(pump), 16);
    PathRoundedRect(cr, 58, 56, 84, 48, 16);
    FillOutlined(cr, CylinderShade(58, 142, pump), OutlineOf(pump));
    cairo_rectangle(cr, 78, 100, 44, 34);
    FillOutlined(cr, CylinderShade(78, 122, kMetal), OutlineOf(kMetal));
    PathRoundedRect(cr, 34, 128, 132, 180, 34);
    FillOutlined(cr, CylinderShade(34, 166, bottle), OutlineOf(pump));
    // Label with a heart.
    PathRoundedRect(cr, 34, 180, 132, 74, 8);
    // The shade spans 34 to 166 like the bottle's, so the label seems to wrap around the same
    // curve.
    Fill(cr, CylinderShade(34, 166, Hex(0x4CC9A4)));
    PathHeart(cr, 100, 196, 52);
    FillOutlined(cr, Hex(0xFFFFFF), OutlineOf(Hex(0x4CC9A4)), 3);
    DrawShine(cr, 58, 160, 10, 24, 0);
}

void DrawSyringe(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double cx = canvas.width() / 2.0;
    const Rgba medicine = Hex(0xFF7FA8);
    // Needle and hub.
    cairo_move_to(cr, cx, 340);
    cairo_line_to(cr, cx, 410);
    StrokeOutlined(cr, Hex(0xEEF2F7), Hex(0x7E8797), 5, 2.5);
    cairo_move_to(cr, cx - 16, 318);
    cairo_line_to(cr, cx + 16, 318);
    cairo_line_to(cr, cx + 8, 346);
    cairo_line_to(cr, cx - 8, 346);
    cairo_close_path(cr);
    FillOutlined(cr, CylinderShade(cx - 16, cx + 16, kMetal), OutlineOf(kMetal), 4);
    // The glass barrel, then what is seen through it: the plunger's rod and stopper, the medicine.
    PathRoundedRect(cr, cx - 36, 96, 72, 226, 10);
    Fill(cr, CylinderShade(cx - 36, cx + 36, kGlass));
    // Rod, stopper and medicine overlap slightly: the rod ends at 174, the stopper covers 170 to
    // 188 and the medicine starts at 186. The stopper comes last of the three to hide both seams,
    // so moving the plunger means changing all of them.
    cairo_rectangle(cr, cx - 9, 24, 18, 150);
    FillOutlined(cr, CylinderShade(cx - 9, cx + 9, Hex(0xF2F4F8)), OutlineOf(kMetal), 4);
    PathRoundedRect(cr, cx - 48, 12, 96, 22, 11);
    FillOutlined(cr, CylinderShade(cx - 48, cx + 48, Hex(0x6EC4F5)), OutlineOf(Hex(0x6EC4F5)), 5);
    cairo_rectangle(cr, cx - 31, 186, 62, 132);
    Fill(cr, CylinderShade(cx - 31, cx + 31, medicine));
    cairo_rectangle(cr, cx - 31, 170, 62, 18);
    Fill(cr, Hex(0x4A4458));
    // The barrel's outline is laid again and only stroked, because its contents had to be painted
    // between the glass and its line.
    PathRoundedRect(cr, cx - 36, 96, 72, 226, 10);
    Stroke(cr, kGlassLine, 5);
    DrawShine(cr, cx - 22, 150, 5, 26, 0);
    PathRoundedRect(cr, cx - 62, 92, 124, 16, 8);
    FillOutlined(cr, CylinderShade(cx - 62, cx + 62, Hex(0x6EC4F5)), OutlineOf(Hex(0x6EC4F5)), 4);
    DrawScale(cr, cx - 30, 130, 300, 20, kGlassLine);
}

// The red column runs from 110 to 340, and the bulb, from 290 to 370, covers its foot and the
// tube's end. To change the reading, alter the column's top and height together so that the foot
// stays put.
void DrawThermometer(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double cx = canvas.width() / 2.0;
    const Rgba red = Hex(0xF0405A);
    PathRoundedRect(cr, cx - 26, 10, 52, 330, 26);
    FillOutlined(cr, CylinderShade(cx - 26, cx + 26, Hex(0xFFFFFF)), kGlassLine);
    PathRoundedRect(cr, cx - 8, 110, 16, 230, 8);
    Fill(cr, CylinderShade(cx - 8, cx + 8, red));
    PathCircle(cr, cx, 330, 40);
    FillOutlined(cr, BallShade(cx, 330, 40, red), OutlineOf(red));
    DrawShine(cr, cx - 14, 316, 9, 14, -0.6);
    // The marks start 2 pixels right of the column, and the last one, at y = 256, stays above the
    // bulb.
    DrawScale(cr, cx + 10, 40, 270, 18, kGlassLine);
}

void DrawPipette(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double cx = canvas.width() / 2.0;
    const Rgba rubber = Hex(0xFF7A59);
    const Rgba drops = Hex(0x56B3F2);
    // Glass tube tapering to the tip, with blue drops in its lower half.
    auto tube = [&] {
        cairo_move_to(cr, cx - 20, 136);
        cairo_line_to(cr, cx - 20, 290);
        cairo_curve_to(cr, cx - 20, 320, cx - 5, 340, cx - 4, 372);
        cairo_line_to(cr, cx + 4, 372);
        cairo_curve_to(cr, cx + 5, 340, cx + 20, 320, cx + 20, 290);
        cairo_line_to(cr, cx + 20, 136);
        cairo_close_path(cr);
    };
    // The outline is laid three times, for the glass, the clip and the final line, because drawing
    // or clipping uses up the path.
    tube();
    Fill(cr, CylinderShade(cx - 20, cx + 20, kGlass));
    cairo_save(cr);
    tube();
    cairo_clip(cr);
    // This rectangle is wider than the tube and reaches below its tip at 372; the clip trims it to
    // the taper. Its top, 230, is the level of the liquid, and raising it needs more height to
    // still reach the tip.
    cairo_rectangle(cr, cx - 30, 230, 60, 150);
    Fill(cr, CylinderShade(cx - 20, cx + 20, drops));
    cairo_restore(cr);
    // The line follows the liquid so that the colour does not cover its inner half.
    tube();
    Stroke(cr, kGlassLine, 5);
    // Rubber bulb and collar.
    PathEllipse(cr, cx, 72, 42, 62);
    FillOutlined(cr, BallShade(cx, 72, 62, rubber), OutlineOf(rubber));
    // The collar, from 122 to 144, hides both the bulb's lower end at 134 and the tube's open top
    // at 136.
    PathRoundedRect(cr, cx - 30, 122, 60, 22, 8);
    FillOutlined(cr, CylinderShade(cx - 30, cx + 30, Darker(rubber, 0.1)), OutlineOf(rubber));
    DrawShine(cr, cx - 16, 50, 10, 20, 0.2);
}

}  // namespace Artgen
