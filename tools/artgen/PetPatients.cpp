// The dog, the rabbit and the cat.
#include "tools/artgen/AnimalParts.h"
#include "tools/artgen/Patients.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

// The ear is shaped around its own origin, then placed at (x, y). `side` mirrors the curves and
// the turn together: with y pointing down, 1 swings the lower end to the left and -1 to the right,
// so the dog passes 1 for the ear on the left of the picture.
void DrawFloppyEar(cairo_t* cr, double x, double y, double side, Rgba colour) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, side * 0.3);
    cairo_move_to(cr, 0, -95);
    cairo_curve_to(cr, side * -60, -95, side * -62, 40, side * -40, 95);
    cairo_curve_to(cr, side * -20, 130, side * 40, 120, side * 42, 70);
    cairo_curve_to(cr, side * 45, 10, side * 40, -95, 0, -95);
    cairo_close_path(cr);
    // Cairo keeps the path where it was built, so after the restore the ear stays tilted while the
    // gradient below is set in the caller's upright coordinates.
    cairo_restore(cr);
    FillOutlined(cr, LinearGradient(x, y - 95, x, y + 110, Lighter(colour, 0.15), colour), OutlineOf(colour));
}

// (cx, cy) is the middle of the bandage. Three slanted threads cross it at the quarters of its
// height: at height 70 they pass 17.5, 35 and 52.5 below the top edge.
void DrawBandage(cairo_t* cr, double cx, double cy, double width, double height) {
    const Rgba gauze = Hex(0xFFFFFF);
    PathRoundedRect(cr, cx - width / 2, cy - height / 2, width, height, 10);
    FillOutlined(cr, LinearGradient(cx - width / 2, cy, cx + width / 2, cy, Hex(0xE9ECF5), gauze), Hex(0x8E93A8), kOutline * 0.7);
    for (int i = 1; i < 4; ++i) {
        const double y = cy - height / 2 + height * i / 4;
        // Each line starts a new subpath, so the single stroke after the loop paints all three.
        // They stop 4 short of the sides to keep off the outline.
        cairo_move_to(cr, cx - width / 2 + 4, y - 6);
        cairo_line_to(cr, cx + width / 2 - 4, y + 6);
    }
    Stroke(cr, Hex(0xC5CADB), 3);
}

// The rim keeps its width of 2.5 whatever the radius, so it weighs more on a small spot than on a
// large one.
void DrawSpot(cairo_t* cr, double x, double y, double r, Rgba colour) {
    PathCircle(cr, x, y, r);
    FillOutlined(cr, BallShade(x, y, r, colour), Darker(colour, 0.35), 2.5);
}

}  // namespace

// The drawing steps go into the layers of `parts`, MakeAnimal combines them with the anatomy and
// coat, and the sick mark is added to the figure it returns. The lambdas capture by value, because
// the locals they use are gone once this function returns.
Figure DogFigure() {
    const Anatomy a;
    const Coat coat{.fur = Hex(0xE3AA66), .belly = Hex(0xFCEBD2), .arms = Hex(0xE3AA66), .paws = Hex(0xFCEBD2),
                    .inner = Hex(0xC98A4B), .iris = Hex(0x6B3E1E), .nose = Hex(0x3A2630)};
    const Rgba earColour = Hex(0x8E5A33);
    SpeciesParts parts;
    parts.behindBody.push_back({"tail", [a, coat](cairo_t* cr) {
        cairo_move_to(cr, a.cx + a.bodyRx * 0.8, a.bodyY + 30);
        cairo_curve_to(cr, a.cx + a.bodyRx * 1.3, a.bodyY + 10, a.cx + a.bodyRx * 1.5, a.bodyY - 50, a.cx + a.bodyRx * 1.45, a.bodyY - 95);
        StrokeOutlined(cr, coat.fur, OutlineOf(coat.fur), 30);
        // The tip is 36 across, wider than the 30 of the tail's stroke, so it covers the end of
        // the line. It takes the fur's outline colour to match the rest of the tail.
        PathCircle(cr, a.cx + a.bodyRx * 1.45, a.bodyY - 100, 18);
        FillOutlined(cr, coat.belly, OutlineOf(coat.fur));
    }});
    parts.onBody.push_back({"collar", [a](cairo_t* cr) {
        // Measured from the lower edge of the head, so the collar moves with the anatomy. The
        // strap's middle sags to y + 14, and the tag, reaching from y + 9 to y + 43, overlaps it
        // there and must be painted after it.
        const double y = a.headY + a.headRy - 2;
        cairo_move_to(cr, a.cx - a.bodyRx * 0.8, y - 10);
        cairo_curve_to(cr, a.cx - 30, y + 22, a.cx + 30, y + 22, a.cx + a.bodyRx * 0.8, y - 10);
        StrokeOutlined(cr, Hex(0xE8425A), OutlineOf(Hex(0xE8425A)), 20, 4);
        PathCircle(cr, a.cx, y + 26, 17);
        FillOutlined(cr, BallShade(a.cx, y + 26, 17, Hex(0xFFC93C)), OutlineOf(Hex(0xFFC93C)), 4);
    }});
    parts.onHead.push_back({"eye_patch", [a, earColour](cairo_t* cr) {
        // The clip has to be set before the patch is filled, since it limits later painting alone.
        // It cuts off whatever part of the ellipse passes the edge of the head.
        ClipToHead(cr, a);
        PathEllipse(cr, a.cx + a.eyeDx + 6, a.eyeY - 8, a.eyeR * 1.7, a.eyeR * 1.85);
        Fill(cr, WithAlpha(Lighter(earColour, 0.25), 0.9));
    }});
    parts.overHead.push_back({"ears", [a, earColour](cairo_t* cr) {
        DrawFloppyEar(cr, a.cx - a.headRx * 0.86, a.headY + 10, 1, earColour);
        DrawFloppyEar(cr, a.cx + a.headRx * 0.86, a.headY + 10, -1, earColour);
    }});
    parts.overFace.push_back({"tongue", [a](cairo_t* cr) {
        // Placed from the nose, so a change of noseY or noseSize carries the tongue along. The
        // curve's control points lie 34 below y, but the curve itself gets three quarters of the
        // way, 25.5, which the gradient's 30 covers.
        const double y = a.noseY + a.noseSize * 0.85 + 4;
        cairo_move_to(cr, a.cx - 16, y);
        cairo_curve_to(cr, a.cx - 18, y + 34, a.cx + 18, y + 34, a.cx + 16, y);
        cairo_close_path(cr);
        FillOutlined(cr, LinearGradient(a.cx, y, a.cx, y + 30, Hex(0xFF8FA3), Hex(0xF2607C)), Hex(0x9C2F45), kOutline * 0.6);
        cairo_move_to(cr, a.cx, y + 4);
        cairo_line_to(cr, a.cx, y + 16);
        Stroke(cr, Hex(0xC94560), 3);
    }});
    Figure figure = MakeAnimal(a, coat, parts);
    figure.AddSickMark("sick_bandage", [a](cairo_t* cr) {
        DrawBandage(cr, a.cx - a.bodyRx * 0.42, a.bodyY + a.bodyRy * 0.15, 74, 70);
    });
    return figure;
}

// All changes to the anatomy come before the lambdas, which copy it when they are created: a later
// change would reach MakeAnimal but not the parts already added. The 195 given to GrowTop is a
// little more than the ears' reach above the head, about 186.
Figure RabbitFigure() {
    Anatomy a;
    a.GrowTop(195);
    a.headRx = 128;
    a.noseSize = 24;
    a.muzzleRx = 52;
    a.muzzleRy = 36;
    const Coat coat{.fur = Hex(0xEEEAF3), .belly = Hex(0xFFFFFF), .arms = Hex(0xEEEAF3), .paws = Hex(0xFFFFFF),
                    .inner = Hex(0xFFADC4), .iris = Hex(0x5C7FD6), .nose = Hex(0xFF7FA2)};
    SpeciesParts parts;
    parts.behindBody.push_back({"tail", [a, coat](cairo_t* cr) {
        const double x = a.cx + a.bodyRx * 0.95;
        const double y = a.bodyY + a.bodyRy * 0.45;
        PathCircle(cr, x, y, 34);
        FillOutlined(cr, BallShade(x, y, 34, coat.belly), OutlineOf(coat.fur));
    }});
    parts.behindHead.push_back({"ears", [a, coat](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            cairo_save(cr);
            // The origin moves to the middle of the ear, 62 above the head, and the turn leans the
            // tip outwards. The ear's lower end therefore overlaps the head, which is why it
            // belongs in the layer behind it.
            cairo_translate(cr, a.cx + side * 52, a.headY - a.headRy - 62);
            cairo_rotate(cr, side * 0.16);
            PathEllipse(cr, 0, 0, 40, 125);
            FillOutlined(cr, LinearGradient(-40, 0, 40, 0, Lighter(coat.fur, 0.4), coat.fur), OutlineOf(coat.fur));
            // The inner ear sits 10 lower than the outer one, leaving 37 of fur above it and 17
            // below. Both gradients are set before the restore, so they lean with the ear.
            PathEllipse(cr, 0, 10, 20, 98);
            Fill(cr, LinearGradient(0, -90, 0, 100, Lighter(coat.inner, 0.3), coat.inner));
            cairo_restore(cr);
        }
    }});
    parts.overFace.push_back({"teeth", [a](cairo_t* cr) {
        // With the nose size of 24 set above, the teeth begin 26.4 below noseY. They are one
        // rectangle, and the line down its middle makes it look like two.
        const double y = a.noseY + a.noseSize * 0.85 + 6;
        PathRoundedRect(cr, a.cx - 14, y, 28, 24, 5);
        FillOutlined(cr, Hex(0xFFFFFF), Hex(0x8E86A0), kOutline * 0.5);
        cairo_move_to(cr, a.cx, y + 2);
        cairo_line_to(cr, a.cx, y + 22);
        Stroke(cr, Hex(0x8E86A0), 2.5);
    }});
    Figure figure = MakeAnimal(a, coat, parts);
    figure.AddSickMark("sick_spots", [a](cairo_t* cr) {
        // The same centre as the left ear in the "ears" part; change the two together. The spots'
        // offsets are not turned with the ear, but the first and last roughly follow its lean: -8
        // across at 60 up and 8 across at 65 down.
        const double earX = a.cx - 52;
        const double earY = a.headY - a.headRy - 62;
        const double spots[][3] = {{-8, -60, 11}, {10, -20, 9}, {-6, 25, 12}, {8, 65, 8}};
        for (const auto& s : spots) DrawSpot(cr, earX + s[0], earY + s[1], s[2], Hex(0x8BD45A));
        DrawFeverCheeks(cr, a);
    });
    return figure;
}

Figure CatFigure() {
    Anatomy a;
    a.GrowTop(70);
    a.noseSize = 24;
    a.muzzleRx = 50;
    a.muzzleRy = 34;
    // Raises the muzzle from its default place. The whiskers are measured from muzzleY, so they
    // rise with it as long as this stays above the lambdas.
    a.muzzleY -= 6;
    const Coat coat{.fur = Hex(0xA9AEC2), .belly = Hex(0xF8F6FB), .arms = Hex(0xA9AEC2), .paws = Hex(0xF8F6FB),
                    .inner = Hex(0xFFADC4), .iris = Hex(0x5DC25A), .nose = Hex(0xFF7FA2)};
    const Rgba stripe = Darker(coat.fur, 0.3);
    SpeciesParts parts;
    parts.behindBody.push_back({"tail", [a, coat, stripe](cairo_t* cr) {
        const double x0 = a.cx + a.bodyRx * 0.8;
        const double y0 = a.bodyY + a.bodyRy * 0.6;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + 110, y0 + 10, x0 + 40, y0 - 120, x0 + 110, y0 - 200);
        StrokeOutlined(cr, coat.fur, OutlineOf(coat.fur), 30);
        // A radius of 15 is half the tail's stroke width, so the dark tip is as wide as the fur
        // and leaves the outline on both sides visible.
        PathCircle(cr, x0 + 110, y0 - 200, 15);
        Fill(cr, stripe);
    }});
    parts.onBody.push_back({"body_stripes", [a, stripe](cairo_t* cr) {
        ClipToBody(cr, a);
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                const double y = a.bodyY - 40 + i * 36;
                // Each stripe starts 5 beyond the body's widest point and runs inwards, so the
                // clip gives its outer end the curve of the body. The rows lie at -40, -4 and 32
                // from bodyY.
                cairo_move_to(cr, a.cx + side * (a.bodyRx + 5), y);
                cairo_line_to(cr, a.cx + side * (a.bodyRx - 40), y + 8);
            }
        }
        Stroke(cr, stripe, 12);
    }});
    parts.behindHead.push_back({"ears", [a, coat](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            const double baseX = a.cx + side * a.headRx * 0.82;
            const double baseY = a.headY - a.headRy * 0.35;
            cairo_move_to(cr, baseX, baseY + 20);
            cairo_line_to(cr, a.cx + side * a.headRx * 0.78, a.headY - a.headRy - 60);
            cairo_line_to(cr, a.cx + side * a.headRx * 0.2, a.headY - a.headRy * 0.82);
            cairo_close_path(cr);
            // Three paints of one path, in this order: a wide outline stroke, a fur stroke
            // narrower by kOutline on each side, and the fill. What remains visible of the first
            // is a rim kOutline wide, which needs kOutline to stay below 9. The preserving calls
            // keep the path for the next step.
            cairo_set_line_width(cr, 18);
            SetColour(cr, OutlineOf(coat.fur));
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 18 - 2 * kOutline);
            SetColour(cr, coat.fur);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            cairo_move_to(cr, baseX - side * 8, baseY + 5);
            cairo_line_to(cr, a.cx + side * a.headRx * 0.74, a.headY - a.headRy - 34);
            cairo_line_to(cr, a.cx + side * a.headRx * 0.32, a.headY - a.headRy * 0.78);
            cairo_close_path(cr);
            Fill(cr, coat.inner);
        }
    }});
    parts.onHead.push_back({"head_stripes", [a, stripe](cairo_t* cr) {
        ClipToHead(cr, a);
        for (double dx : {-32.0, 0.0, 32.0}) {
            cairo_move_to(cr, a.cx + dx, a.headY - a.headRy - 4);
            // The outer stripes lean inwards, from 32 to 25.6 off the middle, and the middle one
            // is longer. They begin 4 above the head so that the clip shapes their upper ends.
            cairo_line_to(cr, a.cx + dx * 0.8, a.headY - a.headRy + (dx == 0 ? 62 : 48));
        }
        Stroke(cr, stripe, 13);
    }});
    parts.overFace.push_back({"whiskers", [a](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            for (int i = -1; i <= 1; ++i) {
                // `i` both spaces the rows and fans them out: the whiskers start at -13, 0 and 13
                // from muzzleY and end at -41, 4 and 49.
                const double y = a.muzzleY + i * 13;
                cairo_move_to(cr, a.cx + side * a.muzzleRx * 0.7, y);
                cairo_curve_to(cr, a.cx + side * 110, y + i * 10 - 4, a.cx + side * 150, y + i * 22, a.cx + side * 185, y + i * 32 + 4);
            }
        }
        Stroke(cr, Hex(0x4A3F5C), 4);
    }});
    Figure figure = MakeAnimal(a, coat, parts);
    figure.AddSickMark("sick_sore_paw", [a](cairo_t* cr) {
        const double x = a.cx - a.bodyRx * 0.42 - 6;
        const double y = a.bodyY + a.bodyRy * 0.62 - 8;
        // The glow goes first so that the two spots stay on top of it.
        PathCircle(cr, x, y, 30);
        Fill(cr, Glow(x, y, 30, Hex(0xFF3B3B, 0.55)));
        DrawSpot(cr, x - 8, y - 4, 5, Hex(0xE8283A));
        DrawSpot(cr, x + 9, y + 6, 4, Hex(0xE8283A));
    });
    return figure;
}

}  // namespace Artgen
