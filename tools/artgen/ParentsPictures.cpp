// The parents' area: its board, popup card, wide buttons and the account icon.
#include <numbers>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// A rounded card filling the canvas: a soft drop shadow, a border and a pale face.
void DrawCard(Canvas& canvas, Rgba face, Rgba border) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    const double inset = 16;
    const double radius = h * 0.08;
    PathRoundedRect(cr, inset, inset + 10, w - 2 * inset, h - 2 * inset - 4, radius);
    Fill(cr, Hex(0x2A1B3D, 0.22));
    PathRoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset - 8, radius);
    FillOutlined(cr, LinearGradient(0, 0, 0, h, Hex(0xFFFFFF), face), border, 10);
}

}  // namespace

void DrawParentsBoard(Canvas& canvas) {
    DrawCard(canvas, Hex(0xEAF4FF), Hex(0x8FB8E0));
    // A row of paw prints along the bottom edge, the clinic's mark.
    cairo_t* cr = canvas.context();
    for (int i = 0; i < 5; ++i) {
        PathPawPrint(cr, canvas.width() * (0.1 + i * 0.2), canvas.height() - 80, 44);
        Fill(cr, Hex(0x8FB8E0, 0.35));
    }
}

void DrawPopupCard(Canvas& canvas) { DrawCard(canvas, Hex(0xFFF1E6), Hex(0xF2A65A)); }

// A white pill with a grey gloss and rim, tinted by the image colour it is shown with.
void DrawWideButton(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    const double r = (h - 24) / 2;
    PathRoundedRect(cr, 8, 18, w - 16, h - 24, r);
    Fill(cr, Hex(0x000000, 0.25));
    PathRoundedRect(cr, 8, 8, w - 16, h - 24, r);
    FillOutlined(cr, LinearGradient(0, 8, 0, h - 16, Hex(0xFFFFFF), Hex(0xD8D8D8)), Hex(0x9A9A9A), 6);
    PathRoundedRect(cr, 8 + r * 0.6, 16, w - 16 - r * 1.2, r * 0.6, r * 0.3);
    Fill(cr, Hex(0xFFFFFF, 0.6));
}

// A grown-up and a child side by side on a round badge: the account of the family.
void DrawAccountIcon(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double c = canvas.width() / 2.0;
    const double r = c * 0.9;
    const Rgba colour = Hex(0x4FB3A9);
    DrawRoundButton(cr, c, c * 0.96, r, colour);
    const Rgba white = Hex(0xFFFFFF);
    const double u = r / 10;
    // The grown-up: head and shoulders on the left.
    PathCircle(cr, c - 2.2 * u, c - 2.6 * u, 2 * u);
    cairo_save(cr);
    cairo_translate(cr, c - 2.2 * u, c + 3.6 * u);
    cairo_scale(cr, 1, 0.8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 3.6 * u, std::numbers::pi, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillOutlined(cr, white, OutlineOf(colour), u * 0.6);
    // The child: smaller, on the right.
    PathCircle(cr, c + 3 * u, c - 0.4 * u, 1.5 * u);
    cairo_save(cr);
    cairo_translate(cr, c + 3 * u, c + 4 * u);
    cairo_scale(cr, 1, 0.8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 2.6 * u, std::numbers::pi, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillOutlined(cr, white, OutlineOf(colour), u * 0.6);
}

}  // namespace Artgen
