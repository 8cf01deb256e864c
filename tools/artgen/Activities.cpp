// Pictures of the painting and puzzle activities.
#include <algorithm>

#include "tools/artgen/Patients.h"
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Scenery.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// Draws the healthy figure with its feet on `ground`, centred on x, `scale` times its size.
void PlaceFigure(cairo_t* cr, const Figure& figure, double x, double ground, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x - figure.width * scale / 2, ground - figure.height * scale);
    cairo_scale(cr, scale, scale);
    DrawFigure(cr, figure, FigureLayer::Kind::Healthy);
    cairo_restore(cr);
}

// Keeps only the dark lines of the picture, black on white: the page a child colours in.
void MakeLineArt(Canvas& canvas) {
    canvas.SetPixels([&canvas](int x, int y) {
        const Rgba c = canvas.PixelAt(x, y);
        const double lightness = 1 - c.a + c.a * (0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
        const double ink = std::clamp((0.36 - lightness) / 0.12, 0.0, 1.0);
        const double grey = 1 - ink;
        return Rgba{grey, grey, grey, 1};
    });
}

}  // namespace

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
    for (int i = 0; i < 6; ++i) DrawFlower(cr, w * (0.1 + i * 0.16), h * (0.9 + (i % 2) * 0.04), 16, petals[i % 3]);
    PlaceFigure(cr, PandaFigure(), w * 0.34, h * 0.93, 1.2);
    PlaceFigure(cr, RabbitFigure(), w * 0.68, h * 0.93, 1.0);
}

}  // namespace Artgen
