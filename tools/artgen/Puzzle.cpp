// The puzzle activity: its table, the cells the pieces go into, and its picture in the menu.
#include <cmath>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// The picture and its cut, in the picture's own pixels: 3 columns and 2 rows of parts.
constexpr double kPictureWidth = 1200, kPictureHeight = 900;
constexpr int kColumns = 3, kRows = 2;

// Where the scene puts the board and the tray of pieces on the 1920 x 1080 table (centres and
// sizes in pixels, 100 a world unit): the board shows the picture at 0.6 at (-5, -0.5), the
// pieces wait on the tray about (4.6, -0.35).
constexpr double kBoardX = 460, kBoardY = 590, kBoardWidth = 720, kBoardHeight = 540;
constexpr double kTrayX = 1420, kTrayY = 575, kTrayWidth = 920, kTrayHeight = 680;

const Rgba kPaper = Hex(0xFFF6E0);
const Rgba kFrameWood = Hex(0x9A6235);

// Paints the puzzle picture, `scale` times its size, with its top-left corner at the origin.
void PaintPicture(cairo_t* cr, double scale) {
    Canvas picture(static_cast<int>(kPictureWidth), static_cast<int>(kPictureHeight));
    DrawPuzzlePicture(picture);
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, cairo_get_target(picture.context()), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A rounded wooden frame around the `width` x `height` rectangle at (x, y), `border` wide.
void DrawFrame(cairo_t* cr, double x, double y, double width, double height, double border) {
    PathRoundedRect(cr, x - border, y - border, width + 2 * border, height + 2 * border, border * 1.2);
    FillOutlined(cr, LinearGradient(0, y - border, 0, y + height + border, Lighter(kFrameWood, 0.15), Darker(kFrameWood, 0.1)),
                 Darker(kFrameWood, 0.45), 5);
}

}  // namespace

void DrawPuzzleTable(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    PaintVerticalGradient(cr, w, h, Hex(0xE2AE73), Hex(0xCB8D55));
    // Planks with a little grain.
    for (double y = 120; y < h; y += 160) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        Stroke(cr, Hex(0x8E5A2E, 0.45), 4);
        for (double x = 80 + std::fmod(y * 1.7, 300); x < w; x += 420) {
            cairo_move_to(cr, x, y + 40);
            cairo_curve_to(cr, x + 60, y + 28, x + 120, y + 56, x + 190, y + 44);
            Stroke(cr, Hex(0x8E5A2E, 0.18), 3);
        }
    }
    // The board the picture is laid on.
    const double boardLeft = kBoardX - kBoardWidth / 2, boardTop = kBoardY - kBoardHeight / 2;
    DrawFrame(cr, boardLeft, boardTop, kBoardWidth, kBoardHeight, 26);
    PathRoundedRect(cr, boardLeft, boardTop, kBoardWidth, kBoardHeight, 10);
    Fill(cr, kPaper);
    // The felt tray the pieces wait on.
    PathRoundedRect(cr, kTrayX - kTrayWidth / 2 + 8, kTrayY - kTrayHeight / 2 + 14, kTrayWidth, kTrayHeight, 40);
    Fill(cr, Hex(0x000000, 0.12));
    PathRoundedRect(cr, kTrayX - kTrayWidth / 2, kTrayY - kTrayHeight / 2, kTrayWidth, kTrayHeight, 40);
    FillOutlined(cr, LinearGradient(0, kTrayY - kTrayHeight / 2, 0, kTrayY + kTrayHeight / 2, Hex(0x8FD3B6), Hex(0x6BBF9C)),
                 Hex(0x3F8F6E), 6);
    const double dashes[] = {18, 14};
    cairo_set_dash(cr, dashes, 2, 0);
    PathRoundedRect(cr, kTrayX - kTrayWidth / 2 + 18, kTrayY - kTrayHeight / 2 + 18, kTrayWidth - 36, kTrayHeight - 36, 28);
    Stroke(cr, Hex(0xFFFFFF, 0.5), 4);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void DrawPuzzleCell(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    PathRoundedRect(cr, 6, 6, w - 12, h - 12, 18);
    Fill(cr, Hex(0xFFFFFF, 0.3));
    const double dashes[] = {28, 18};
    cairo_set_dash(cr, dashes, 2, 0);
    PathRoundedRect(cr, 6, 6, w - 12, h - 12, 18);
    Stroke(cr, Hex(0x6E8FB3, 0.9), 8);
}

void DrawPuzzleIcon(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double scale = 0.3;
    const double width = kPictureWidth * scale, height = kPictureHeight * scale;
    const double left = (canvas.width() - width) / 2, top = 172;
    const double partWidth = width / kColumns, partHeight = height / kRows;
    // The board standing on the pedestal, the top-right part still missing.
    DrawGroundShadow(cr, canvas.width() / 2.0, top + height + 26, 200, 20);
    DrawFrame(cr, left, top, width, height, 18);
    cairo_save(cr);
    cairo_translate(cr, left, top);
    PaintPicture(cr, scale);
    cairo_restore(cr);
    const double holeX = left + 2 * partWidth, holeY = top;
    cairo_rectangle(cr, holeX, holeY, partWidth, partHeight);
    Fill(cr, kPaper);
    const double dashes[] = {10, 7};
    cairo_set_dash(cr, dashes, 2, 0);
    for (int column = 1; column < kColumns; ++column) {
        cairo_move_to(cr, left + column * partWidth, top);
        cairo_line_to(cr, left + column * partWidth, top + height);
    }
    cairo_move_to(cr, left, top + partHeight);
    cairo_line_to(cr, left + width, top + partHeight);
    Stroke(cr, Hex(0xFFFFFF, 0.8), 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    // The missing part, lifted up above its place and turned a little, with its shadow.
    cairo_save(cr);
    cairo_translate(cr, holeX + partWidth / 2 - 6, holeY - partHeight / 2 - 8);
    cairo_rotate(cr, 0.2);
    PathRoundedRect(cr, -partWidth / 2 + 10, -partHeight / 2 + 14, partWidth, partHeight, 6);
    Fill(cr, Hex(0x000000, 0.25));
    PathRoundedRect(cr, -partWidth / 2 - 5, -partHeight / 2 - 5, partWidth + 10, partHeight + 10, 8);
    Fill(cr, Hex(0xFFFFFF));
    cairo_rectangle(cr, -partWidth / 2, -partHeight / 2, partWidth, partHeight);
    cairo_clip(cr);
    cairo_translate(cr, -partWidth / 2 - 2 * partWidth, -partHeight / 2);
    PaintPicture(cr, scale);
    cairo_restore(cr);
    // A curved arrow from the part down to its place.
    cairo_move_to(cr, holeX - 30, holeY - 70);
    cairo_curve_to(cr, holeX - 60, holeY - 20, holeX - 30, holeY + 20, holeX + 10, holeY + 30);
    StrokeOutlined(cr, Hex(0xFFD84A), Hex(0xC9881F), 12, 4);
    cairo_move_to(cr, holeX + 26, holeY + 32);
    cairo_line_to(cr, holeX - 2, holeY + 48);
    cairo_line_to(cr, holeX + 2, holeY + 12);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xFFD84A), Hex(0xC9881F), 4);
}

}  // namespace Artgen
