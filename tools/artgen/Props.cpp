// Small things put on or taken off a patient: plasters, stickers, a splinter, a sweat drop.
#include <cmath>
#include <numbers>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// Adds the shape to the path without painting, so a caller can build it again for each layer. The
// small shifts of cy suit each shape's own reference point: PathHeart takes a top rather than a
// centre, and with these numbers its tip lands 0.465 of `size` below cy.
void PathStickerShape(cairo_t* cr, StickerShape shape, double cx, double cy, double size) {
    switch (shape) {
        case StickerShape::Star: PathStar(cr, cx, cy + size * 0.04, size * 0.5, size * 0.24, 5); break;
        case StickerShape::Heart: PathHeart(cr, cx, cy - size * 0.3, size * 0.9); break;
        case StickerShape::Flower:
            for (int i = 0; i < 6; ++i) {
                const double angle = i * std::numbers::pi / 3;
                // Neighbouring petals are 0.26 of `size` apart with a radius of 0.2, so they
                // overlap each other and the middle circle. They need the winding fill rule to
                // merge into one shape.
                PathCircle(cr, cx + std::cos(angle) * size * 0.26, cy + std::sin(angle) * size * 0.26, size * 0.2);
            }
            PathCircle(cr, cx, cy, size * 0.26);
            break;
        case StickerShape::Paw: PathPawPrint(cr, cx, cy + size * 0.08, size * 0.9); break;
    }
}

Rgba StickerColour(StickerShape shape) {
    switch (shape) {
        case StickerShape::Star: return Hex(0xFFC83D);
        case StickerShape::Heart: return Hex(0xF2607C);
        case StickerShape::Flower: return Hex(0xB18CFF);
        case StickerShape::Paw: return Hex(0xFF9A4D);
    }
    // Reached when `shape` holds none of the four named values.
    return {};
}

}  // namespace

void DrawPatch(Canvas& canvas, PatchPattern pattern) {
    cairo_t* cr = canvas.context();
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0;
    const double length = canvas.width() - 16;
    // Indexed by the value of `pattern`, so the colours must stay in the order of PatchPattern,
    // with one for each of its values.
    const Rgba colours[] = {Hex(0xF6C58F), Hex(0xFFA9C4), Hex(0x8FCDF5)};
    const Rgba colour = colours[static_cast<int>(pattern)];
    DrawPlaster(cr, cx, cy, length, 0, colour);
    // Little pictures on both ends.
    for (double side : {-1.0, 1.0}) {
        for (double dy : {-0.5, 0.5}) {
            // `dy` also shifts x by 5, so each pair stands at a slant. On a canvas 216 wide,
            // length is 200 and the pictures lie 72 either side of the middle, 12 above and below
            // it.
            const double x = cx + side * length * 0.36 + dy * 10;
            const double y = cy + dy * length * 0.12;
            switch (pattern) {
                // Goes on with the next `dy`, skipping the fill, as a plain patch has added no
                // path. The breaks below leave just the switch and reach it.
                case PatchPattern::Plain: continue;
                case PatchPattern::Hearts: PathHeart(cr, x, y - 7, 18); break;
                case PatchPattern::Stars: PathStar(cr, x, y, 10, 4.5, 5); break;
            }
            Fill(cr, Hex(0xFFFFFF, 0.95));
        }
    }
}

void DrawSticker(Canvas& canvas, StickerShape shape) {
    cairo_t* cr = canvas.context();
    const double c = canvas.width() / 2.0;
    const double size = canvas.width() * 0.78;
    const Rgba colour = StickerColour(shape);
    // The white die-cut border with a soft shadow, then the printed shape.
    cairo_save(cr);
    // The shift applies while the path is built; after the restore the shadow stays 5 lower. It
    // reaches 13 beyond the shape and the white border 11, so about 7 shows below and nothing
    // above.
    cairo_translate(cr, 0, 5);
    PathStickerShape(cr, shape, c, c, size);
    cairo_restore(cr);
    // Stays set for the later fills too. With the even-odd rule the flower's overlapping circles
    // would leave holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetColour(cr, Hex(0x2A1B3D, 0.22));
    cairo_set_line_width(cr, 26);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    PathStickerShape(cr, shape, c, c, size);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, 22);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    PathStickerShape(cr, shape, c, c, size);
    Fill(cr, BallShade(c, c, size * 0.55, colour));
    if (shape == StickerShape::Flower) {
        PathCircle(cr, c, c, size * 0.17);
        Fill(cr, BallShade(c, c, size * 0.17, Hex(0xFFD23F)));
    }
    DrawShine(cr, c - size * 0.17, c - size * 0.17, size * 0.1, size * 0.05);
}

// Two curves run from the left tip to the right one and back, each tip 6 inside the canvas. The
// heights scale with the canvas, so its proportions set how thick the splinter looks.
void DrawSplinter(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    const Rgba wood = Hex(0xB9824B);
    cairo_move_to(cr, 6, h * 0.55);
    cairo_curve_to(cr, w * 0.3, h * 0.2, w * 0.7, h * 0.15, w - 6, h * 0.3);
    cairo_curve_to(cr, w * 0.7, h * 0.55, w * 0.3, h * 0.8, 6, h * 0.55);
    cairo_close_path(cr);
    FillOutlined(cr, LinearGradient(0, h * 0.2, 0, h * 0.8, Lighter(wood, 0.3), wood), OutlineOf(wood), 3.5);
    cairo_move_to(cr, w * 0.2, h * 0.5);
    cairo_line_to(cr, w * 0.75, h * 0.34);
    Stroke(cr, Darker(wood, 0.25), 2);
}

void DrawSweatDrop(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double cx = canvas.width() / 2.0;
    const double r = canvas.width() * 0.38;
    const Rgba water = Hex(0x7FC8F8);
    PathDrop(cr, cx, 4, r);
    // The shading is centred where PathDrop puts the round part, 2.2 radii below the tip. The drop
    // ends at 4 + 3.2 r: on a canvas 100 wide, r is 38 and the bottom lies at 125.6, so the canvas
    // must be taller than it is wide.
    FillOutlined(cr, BallShade(cx, 4 + r * 2.2, r * 1.2, water), OutlineOf(water), 3.5);
    DrawShine(cr, cx - r * 0.35, 4 + r * 2.0, r * 0.18, r * 0.36, 0.2);
}

}  // namespace Artgen
