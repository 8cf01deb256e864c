// Pictures of the painting and puzzle activities.
#include <algorithm>
#include <numbers>

#include "tools/artgen/Patients.h"
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Scenery.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// Draws the healthy figure with its feet on `ground`, centred on x, `scale` times its size.
void PlaceFigure(cairo_t* cr, const Figure& figure, double x, double ground, double scale) {
    cairo_save(cr);
    // Cairo applies the later call to the points first, so they are scaled and then moved. The
    // offset must therefore use the scaled size: a figure 400 wide at scale 1.5 moves left by 300,
    // half of its drawn 600.
    cairo_translate(cr, x - figure.width * scale / 2, ground - figure.height * scale);
    cairo_scale(cr, scale, scale);
    DrawFigure(cr, figure, FigureLayer::Kind::Healthy);
    cairo_restore(cr);
}

// Keeps only the dark lines of the picture, black on white: the page a child colours in.
void MakeLineArt(Canvas& canvas) {
    // Each result depends only on the pixel at the same place, so no pixel is worked out from a
    // neighbour that has already been rewritten.
    canvas.SetPixels([&canvas](int x, int y) {
        const Rgba c = canvas.PixelAt(x, y);
        // Weighs the colour as if laid over white, so a fully transparent pixel has lightness 1
        // and stays white instead of turning black.
        const double lightness = 1 - c.a + c.a * (0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
        // A short ramp keeps edges smooth: 0.24 and darker is full ink, 0.36 and lighter is none,
        // and 0.30 gives half grey. The outline colour 0x2A1B3D has a lightness of about 0.14 and
        // so turns fully black.
        const double ink = std::clamp((0.36 - lightness) / 0.12, 0.0, 1.0);
        const double grey = 1 - ink;
        return Rgba{grey, grey, grey, 1};
    });
}

}  // namespace

// The scenery is filled with white and outlined in a dark colour, but the dog is drawn in its
// normal colours. MakeLineArt must come last, since it is what strips those fills and leaves the
// lines.
void DrawColouringPage(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    PaintVerticalGradient(cr, w, h, Hex(0xFFFFFF), Hex(0xFFFFFF));
    const Rgba line = Hex(0x2A1B3D);
    PathCircle(cr, w * 0.84, h * 0.14, 70);
    FillOutlined(cr, Hex(0xFFFFFF), line, 8);
    cairo_move_to(cr, 0, h * 0.86);
    cairo_curve_to(cr, w * 0.3, h * 0.82, w * 0.7, h * 0.9, w, h * 0.85);
    Stroke(cr, line, 8);
    for (double x : {0.12, 0.86}) DrawFlower(cr, w * x, h * 0.76, 30, Hex(0xFFFFFF));
    PlaceFigure(cr, DogFigure(), w / 2, h * 0.9, 1.55);
    MakeLineArt(canvas);
}

// Painted from back to front: sky, sun, clouds, hill, plants, and then the two animals, which
// cover whatever they overlap.
void DrawPuzzlePicture(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    PaintVerticalGradient(cr, w, h, Hex(0x7CC8F2), Hex(0xE4F6FF));
    PathCircle(cr, w * 0.86, h * 0.14, 70);
    FillOutlined(cr, BallShade(w * 0.86, h * 0.14, 70, Hex(0xFFD84A)), Hex(0xF5A623), 6);
    DrawCloud(cr, w * 0.22, h * 0.2, 260);
    DrawCloud(cr, w * 0.6, h * 0.13, 180);
    DrawHillBand(cr, w, h, h * 0.62, 40, 1.1, LinearGradient(0, h * 0.5, 0, h, Hex(0xA6E08A), Hex(0x7CCB6A)), Hex(0x5FAE55));
    DrawRoundTree(cr, w * 0.08, h * 0.66, 190, Hex(0x6CC26A));
    DrawBush(cr, w * 0.93, h * 0.8, 160, Hex(0x4FAE55));
    const Rgba petals[] = {Hex(0xFF8FB1), Hex(0xFFFFFF), Hex(0xB69CFF)};
    // Six flowers spread from 0.1 to 0.9 of the width, alternating between 0.9 and 0.94 of the
    // height, with the three petal colours used in turn.
    for (int i = 0; i < 6; ++i) DrawFlower(cr, w * (0.1 + i * 0.16), h * (0.9 + (i % 2) * 0.04), 16, petals[i % 3]);
    PlaceFigure(cr, PandaFigure(), w * 0.34, h * 0.93, 1.2);
    PlaceFigure(cr, RabbitFigure(), w * 0.68, h * 0.93, 1.0);
}

void DrawEasel(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    const Rgba wood = Hex(0xC98A4B);
    const Rgba line = OutlineOf(wood);
    DrawGroundShadow(cr, w / 2, h - 18, w * 0.4, 16);
    // Three legs: the back one first, then the two in front.
    cairo_move_to(cr, w / 2, 40);
    cairo_line_to(cr, w / 2, h - 30);
    StrokeOutlined(cr, Darker(wood, 0.15), line, 20, 5);
    // The front legs start at one point near the top and spread to 16% and 84% of the width. The
    // board, drawn later, hides their middle.
    for (double foot : {w * 0.16, w * 0.84}) {
        cairo_move_to(cr, w / 2, 30);
        cairo_line_to(cr, foot, h - 20);
        StrokeOutlined(cr, wood, line, 22, 5);
    }
    // The ledge and the board with a painting of a sun, a rainbow and grass.
    const double left = w * 0.12, top = 60, width = w * 0.76, height = 290;
    PathRoundedRect(cr, left, top, width, height, 12);
    FillOutlined(cr, Hex(0xFFFFFF), Hex(0x2A1B3D), 6);
    // The clip keeps the painting 14 inside the board's edge. It lasts until the matching restore,
    // which has to come before the ledge because the ledge is wider than the board.
    cairo_save(cr);
    PathRoundedRect(cr, left + 14, top + 14, width - 28, height - 28, 6);
    cairo_clip(cr);
    PaintVerticalGradient(cr, w, top + height, Hex(0xBFE6FF), Hex(0xE9F6FF));
    const Rgba bands[] = {Hex(0xFF5A5F), Hex(0xFFA64D), Hex(0xFFE14D), Hex(0x6BD66B), Hex(0x4DB8FF), Hex(0x9D7BFF)};
    for (int i = 0; i < 6; ++i) {
        // With y pointing down, the angles from pi to two pi give the upper half of the circle.
        // The radius shrinks by the stroke width each time, 150, 134 down to 70, so the bands
        // touch without gaps.
        cairo_arc(cr, w * 0.45, top + height * 0.95, 150 - i * 16, std::numbers::pi, 2 * std::numbers::pi);
        Stroke(cr, bands[i], 16);
    }
    PathCircle(cr, left + width - 64, top + 62, 34);
    FillOutlined(cr, BallShade(left + width - 64, top + 62, 34, Hex(0xFFD84A)), Hex(0xF5A623), 4);
    // Drawn after the rainbow to cover its feet: the arcs end at y 335.5 and the grass starts at
    // 290.
    cairo_rectangle(cr, 0, top + height - 60, w, 60);
    Fill(cr, LinearGradient(0, top + height - 60, 0, top + height, Hex(0x8EDB7E), Hex(0x5FAE55)));
    cairo_restore(cr);
    PathRoundedRect(cr, left - 16, top + height - 4, width + 32, 26, 8);
    FillOutlined(cr, wood, line, 5);
    // A palette leaning on the front legs, with blobs of paint and a brush.
    const double px = w * 0.5, py = h - 86;
    PathEllipse(cr, px, py, 120, 62);
    PathCircle(cr, px + 62, py + 18, 17);
    // The ellipse and the small circle are one path. Under the even-odd rule the area inside both
    // is left unfilled, which makes the thumb hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillOutlined(cr, Hex(0xF3D2A2), OutlineOf(Hex(0xF3D2A2)), 5);
    // The rule stays set on the context, so it is put back for the shapes that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const double blobs[][2] = {{-78, -6}, {-40, -34}, {6, -40}, {50, -26}, {-44, 24}};
    // Reuses the first five rainbow colours, so `bands` needs at least as many entries as there
    // are blobs.
    for (int i = 0; i < 5; ++i) {
        PathCircle(cr, px + blobs[i][0], py + blobs[i][1], 15);
        FillOutlined(cr, BallShade(px + blobs[i][0], py + blobs[i][1], 15, bands[i]), OutlineOf(bands[i]), 3);
    }
    cairo_move_to(cr, px - 10, py + 40);
    cairo_line_to(cr, px + 150, py - 60);
    StrokeOutlined(cr, Hex(0x6CC8F0), Hex(0x2A6F99), 10, 3);
    PathCircle(cr, px + 150, py - 60, 9);
    FillOutlined(cr, Hex(0xFF5A5F), OutlineOf(Hex(0xFF5A5F)), 3);
}

}  // namespace Artgen
