// The x-ray of the dog and the pieces the child fits into its cells.
#include <cmath>
#include <utility>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// Side of the film in drawing units. The coordinates in DrawFilm are fixed numbers laid out for
// 600, so changing this alone would resize the background and leave the dog where it is.
constexpr double kBoard = 600;
const Rgba kFilm = Hex(0x1C2D52);
const Rgba kBone = Hex(0xE8F4FF);

// A cartoon bone from (x0, y0) to (x1, y1) with round knobs at both ends.
void DrawBone(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    // The shaft is drawn first, so the knobs filled later cover its outline where they overlap it.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    StrokeOutlined(cr, kBone, Hex(0x9FC4EE, 0.6), width, 3);
    const double dx = (x1 - x0);
    const double dy = (y1 - y0);
    const double len = std::hypot(dx, dy);
    // (nx, ny) is half a width at right angles to the bone, and len divides, so the two ends must
    // differ. For the front leg from (220, 400) to (200, 540) at width 20, len is about 141.4 and
    // the offset about (-9.9, -1.4): the upper knobs sit near (210, 399) and (230, 401).
    const double nx = -dy / len * width * 0.5;
    const double ny = dx / len * width * 0.5;
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y1}}) {
        PathCircle(cr, x + nx, y + ny, width * 0.62);
        PathCircle(cr, x - nx, y - ny, width * 0.62);
        Fill(cr, kBone);
    }
}

// The whole film, kBoard pixels square, at the origin of `cr`.
void DrawFilm(cairo_t* cr) {
    PathRoundedRect(cr, 0, 0, kBoard, kBoard, 36);
    Fill(cr, Glow(kBoard / 2, kBoard / 2, kBoard * 0.75, Lighter(kFilm, 0.2)));
    PathRoundedRect(cr, 0, 0, kBoard, kBoard, 36);
    Fill(cr, WithAlpha(kFilm, 0.85));
    // The dog's outline, faint.
    const Rgba ghost = Hex(0x9FC4EE, 0.28);
    PathEllipse(cr, 300, 190, 140, 120);
    PathEllipse(cr, 300, 430, 120, 130);
    Fill(cr, ghost);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // The ear is built in a turned frame around its own centre. Cairo stores path points
        // already transformed, so the frame can be restored before Fill without moving the ear.
        cairo_translate(cr, 300 + side * 140, 210);
        cairo_rotate(cr, side * 0.3);
        PathEllipse(cr, 0, 0, 40, 90);
        cairo_restore(cr);
        Fill(cr, ghost);
    }
    // Skull with its eye holes and jaw.
    PathEllipse(cr, 300, 180, 96, 82);
    FillOutlined(cr, Glow(300, 170, 110, kBone), Hex(0xFFFFFF, 0.8), 4);
    for (double side : {-1.0, 1.0}) {
        PathEllipse(cr, 300 + side * 38, 172, 22, 26);
        Fill(cr, WithAlpha(kFilm, 0.9));
    }
    PathEllipse(cr, 300, 228, 30, 14);
    Fill(cr, WithAlpha(kFilm, 0.7));
    // Spine and ribs.
    for (int i = 0; i < 6; ++i) {
        PathRoundedRect(cr, 284, 300 + i * 38, 32, 28, 8);
        Fill(cr, kBone);
    }
    // All the ribs gather in one path for the single Stroke after the loop. They get shorter
    // downwards: the first pair ends 96 from the middle, the last 96 - 3 * 8 = 72.
    for (int i = 0; i < 4; ++i) {
        const double y = 330 + i * 40;
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, 300 + side * 20, y);
            cairo_curve_to(cr, 300 + side * 70, y - 10, 300 + side * 100, y + 10, 300 + side * (96 - i * 8), y + 40);
        }
    }
    Stroke(cr, kBone, 12);
    // Front legs.
    DrawBone(cr, 220, 400, 200, 540, 20);
    DrawBone(cr, 380, 400, 400, 540, 20);
}

}  // namespace

void DrawXRayBoard(Canvas& canvas) { DrawFilm(canvas.context()); }

void DrawXRayPiece(Canvas& canvas, int quarter) {
    cairo_t* cr = canvas.context();
    const double size = canvas.width();
    // Quarters 0 to 3 run by rows: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    const double x = (quarter % 2) * size;
    const double y = (quarter / 2) * size;
    PathRoundedRect(cr, 4, 4, size - 8, size - 8, 24);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_scale(cr, size * 2 / kBoard, size * 2 / kBoard);
    // The shift comes after the scale, so it is in film units. For size 200 and quarter 3, x and y
    // are 200 and the shift is 200 * 600 / 400 = 300, which puts the film's middle on the piece's
    // top left corner.
    cairo_translate(cr, -x * kBoard / (size * 2), -y * kBoard / (size * 2));
    DrawFilm(cr);
    cairo_restore(cr);
    // cairo_clip used up the first path and the restore lifted the clip, so the border is traced
    // again and drawn whole over the picture.
    PathRoundedRect(cr, 4, 4, size - 8, size - 8, 24);
    Stroke(cr, Hex(0xFFFFFF), 8);
}

void DrawXRayCell(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double size = canvas.width();
    PathRoundedRect(cr, 8, 8, size - 16, size - 16, 24);
    Fill(cr, Hex(0xFFFFFF, 0.35));
    const double dashes[] = {26, 18};
    cairo_set_dash(cr, dashes, 2, 0);
    PathRoundedRect(cr, 8, 8, size - 16, size - 16, 24);
    Stroke(cr, Hex(0xFFFFFF), 10);
}

}  // namespace Artgen
