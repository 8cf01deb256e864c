// The fox, the elephant, the panda and the tiger.
#include <cmath>
#include <numbers>

#include "tools/artgen/AnimalParts.h"
#include "tools/artgen/Patients.h"
#include "tools/artgen/Shapes.h"

namespace Artgen {
namespace {

const Rgba kBlack = Hex(0x2D2A36);
const Rgba kCream = Hex(0xFFF5E8);

// A pointed ear whose tip is at (tipX, tipY), standing on the head between the two base points.
void DrawPointedEar(cairo_t* cr, double baseX0, double baseY0, double tipX, double tipY, double baseX1, double baseY1,
                    Rgba fur, Rgba inner, Rgba tip) {
    // One curve climbs from the first base point to the tip, the other descends to the second, and
    // closing the path draws the base. Offsets in x are fractions of the distances between the
    // points, so mirrored points give a mirrored ear.
    cairo_move_to(cr, baseX0, baseY0);
    cairo_curve_to(cr, baseX0, baseY0 - 40, tipX - (tipX - baseX0) * 0.2, tipY + 30, tipX, tipY);
    cairo_curve_to(cr, tipX + (baseX1 - tipX) * 0.3, tipY + 40, baseX1, baseY1 - 20, baseX1, baseY1);
    cairo_close_path(cr);
    // FillOutlined and cairo_clip both use up the current path, so a copy is kept for the clip and
    // the final outline. The copy is in user coordinates and must be appended under the same
    // transform.
    cairo_path_t* ear = cairo_copy_path(cr);
    FillOutlined(cr, fur, OutlineOf(fur));
    // A clip can't be widened again except by restoring, so this save is what lets the last stroke
    // reach outside the ear.
    cairo_save(cr);
    cairo_append_path(cr, ear);
    cairo_clip(cr);
    PathCircle(cr, tipX, tipY, 45);
    Fill(cr, tip);
    const double midX = (baseX0 + baseX1) / 2;
    const double midY = (baseY0 + baseY1) / 2;
    // The inner ear is a triangle drawn in from the outer one: base corners move 35% towards the
    // middle of the base, the tip 28%. With base points at x = 0 and 100 the corners land at 17.5
    // and 82.5.
    cairo_move_to(cr, baseX0 + (midX - baseX0) * 0.35, baseY0 + 10);
    cairo_line_to(cr, tipX + (midX - tipX) * 0.28, tipY + (midY - tipY) * 0.28);
    cairo_line_to(cr, baseX1 + (midX - baseX1) * 0.35, baseY1 + 10);
    cairo_close_path(cr);
    Fill(cr, inner);
    cairo_restore(cr);
    // The tip and inner patches have covered the inner half of the outline, so it is stroked once
    // more on top.
    cairo_append_path(cr, ear);
    Stroke(cr, OutlineOf(fur), kOutline);
    // The caller owns a path from cairo_copy_path and must free it.
    cairo_path_destroy(ear);
}

// A round ear: `outer` all over with a lighter middle.
void DrawRoundEar(cairo_t* cr, double x, double y, double r, Rgba outer, Rgba middle) {
    PathCircle(cr, x, y, r);
    FillOutlined(cr, BallShade(x, y, r, outer), OutlineOf(outer));
    // The middle is shifted down by 0.12 of the radius, leaving a thicker rim at the top: for r =
    // 46 it is about 5.5 lower and 24 in radius.
    PathCircle(cr, x, y + r * 0.12, r * 0.52);
    Fill(cr, middle);
}

// A tapering black stripe from the fur's edge at (x0, y0) inwards to (x1, y1).
void DrawStripe(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    // (nx, ny) is half the width, at right angles to the stripe. From (cx, top - 4) to (cx, top +
    // 58) with width 22 the length is 62 and nx is -11, so the wide end spans cx - 11 to cx + 11.
    // The two ends must differ, since the length is a divisor.
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double nx = -dy / length * width / 2;
    const double ny = dx / length * width / 2;
    cairo_move_to(cr, x0 + nx, y0 + ny);
    // The second control point equals the end point, so both sides meet in a sharp tip, while the
    // first one keeps 80% of the half width at midway to make the sides bulge.
    cairo_curve_to(cr, x0 + dx * 0.5 + nx * 0.8, y0 + dy * 0.5 + ny * 0.8, x1, y1, x1, y1);
    cairo_curve_to(cr, x1, y1, x0 + dx * 0.5 - nx * 0.8, y0 + dy * 0.5 - ny * 0.8, x0 - nx, y0 - ny);
    cairo_close_path(cr);
    Fill(cr, kBlack);
}

// Each row is x, y and radius. The array arrives as a pointer, so `count` must match its number of
// rows. Spots are finished one by one, so a later one covers an earlier one where they overlap.
void DrawSpots(cairo_t* cr, const double (*spots)[3], int count, Rgba colour) {
    for (int i = 0; i < count; ++i) {
        PathCircle(cr, spots[i][0], spots[i][1], spots[i][2]);
        FillOutlined(cr, BallShade(spots[i][0], spots[i][1], spots[i][2], colour), Darker(colour, 0.35), 2.5);
    }
}

}  // namespace

// Adjusts the anatomy first, then describes the fox's own layers and hands all of it to
// MakeAnimal. The drawing lambdas capture `a` and `coat` by value, so they don't depend on these
// locals still existing, and a change made to `a` after a lambda is created does not reach it.
Figure FoxFigure() {
    Anatomy a;
    a.GrowTop(110);
    a.width = 520;
    a.noseSize = 30;
    a.muzzleRx = 50;
    a.muzzleRy = 34;
    const Coat coat{.fur = Hex(0xF2862B), .belly = kCream, .arms = Hex(0xF2862B), .paws = Hex(0x4A3346),
                    .inner = Hex(0xFFE3C4), .iris = Hex(0x7A4A1E), .nose = kBlack};
    SpeciesParts parts;
    parts.behindBody.push_back({"tail", [a, coat](cairo_t* cr) {
        const double x0 = a.cx + a.bodyRx * 0.5;
        const double y0 = a.bodyY + a.bodyRy * 0.8;
        const double tipX = a.cx + a.bodyRx * 1.95;
        const double tipY = a.bodyY - a.bodyRy * 1.25;
        // The tail swings out to the tip and returns to a point 10 left of and 40 above its root,
        // so closing the path gives a short blunt end.
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + 150, y0 + 20, tipX + 55, tipY + 120, tipX, tipY);
        cairo_curve_to(cr, tipX - 60, tipY + 70, x0 + 20, y0 - 80, x0 - 10, y0 - 40);
        cairo_close_path(cr);
        cairo_path_t* tail = cairo_copy_path(cr);
        FillOutlined(cr, LinearGradient(x0, y0, tipX, tipY, Darker(coat.fur, 0.05), Lighter(coat.fur, 0.15)), OutlineOf(coat.fur));
        cairo_save(cr);
        cairo_append_path(cr, tail);
        cairo_clip(cr);
        // The light tip is a plain oval larger than the tail's end; the clip trims it to the tail,
        // and the outline is stroked again afterwards because the oval covers part of it.
        PathEllipse(cr, tipX, tipY + 10, 62, 56);
        Fill(cr, coat.belly);
        cairo_restore(cr);
        cairo_append_path(cr, tail);
        Stroke(cr, OutlineOf(coat.fur), kOutline);
        cairo_path_destroy(tail);
    }});
    parts.behindHead.push_back({"ears", [a, coat](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            // The outer base point comes first and the inner one second on both sides, so the left
            // ear mirrors the right. The tips stand 95 above the top of the head.
            DrawPointedEar(cr, a.cx + side * a.headRx * 0.9, a.headY - a.headRy * 0.2, a.cx + side * a.headRx * 0.78,
                           a.headY - a.headRy - 95, a.cx + side * a.headRx * 0.15, a.headY - a.headRy * 0.85, coat.fur,
                           coat.inner, kBlack);
        }
    }});
    parts.onHead.push_back({"face_mask", [a, coat](cairo_t* cr) {
        const double top = a.eyeY + a.eyeR * 0.7;
        const double chin = a.headY + a.headRy + 4;
        // Four curves run from between the eyes to the right cheek, the chin, the left cheek and
        // back. The left half repeats the right with the signs of the x offsets swapped, so a
        // change to one side needs the same change on the other. The cheeks reach 28 beyond the
        // head's radius on purpose of the shape, so there is no head clip here.
        cairo_move_to(cr, a.cx, a.eyeY - a.eyeR * 0.2);
        cairo_curve_to(cr, a.cx + 40, top, a.cx + 90, top - 10, a.cx + a.headRx + 28, a.headY + 38);
        cairo_curve_to(cr, a.cx + a.headRx - 20, a.headY + a.headRy * 0.85, a.cx + 60, chin + 2, a.cx, chin);
        cairo_curve_to(cr, a.cx - 60, chin + 2, a.cx - a.headRx + 20, a.headY + a.headRy * 0.85, a.cx - a.headRx - 28, a.headY + 38);
        cairo_curve_to(cr, a.cx - 90, top - 10, a.cx - 40, top, a.cx, a.eyeY - a.eyeR * 0.2);
        cairo_close_path(cr);
        FillOutlined(cr, LinearGradient(0, top, 0, a.headY + a.headRy, Lighter(coat.belly, 0.5), coat.belly), OutlineOf(coat.fur));
    }});
    parts.onBody.push_back({"chest", [a, coat](cairo_t* cr) {
        ClipToBody(cr, a);
        // The bib is 140 wide at the height of the body's top and narrows to a point 60 below its
        // centre. Its upper corners would stick out past a rounded body without the clip.
        cairo_move_to(cr, a.cx - 70, a.bodyY - a.bodyRy);
        cairo_curve_to(cr, a.cx - 60, a.bodyY + 10, a.cx - 20, a.bodyY + 40, a.cx, a.bodyY + 60);
        cairo_curve_to(cr, a.cx + 20, a.bodyY + 40, a.cx + 60, a.bodyY + 10, a.cx + 70, a.bodyY - a.bodyRy);
        cairo_close_path(cr);
        Fill(cr, coat.belly);
    }});
    Figure figure = MakeAnimal(a, coat, parts);
    figure.AddSickMark("sick_fever", [a](cairo_t* cr) { DrawFeverCheeks(cr, a); });
    return figure;
}

Figure ElephantFigure() {
    Anatomy a;
    a.width = 640;
    // Set by hand to half of the width above; the two must change together to keep the elephant
    // centred.
    a.cx = 320;
    a.GrowTop(30);
    a.headRx = 150;
    a.headRy = 132;
    a.bodyRx = 122;
    a.eyeDx = 60;
    // The eyes move up before noseY and tipY are worked out, since both are eyeY + 150. Moving
    // this line below them would leave the trunk's end 18 lower relative to the eyes.
    a.eyeY -= 18;
    a.noseY = a.eyeY + 150;
    const Coat coat{.fur = Hex(0xA4B8D8), .belly = Hex(0xC7D5EC), .arms = Hex(0xA4B8D8), .paws = Hex(0xC7D5EC),
                    .inner = Hex(0xF7B9CC), .iris = Hex(0x45386B), .nose = Hex(0xA4B8D8)};
    // The healthy and the sick nose both capture this point, which keeps the red tip exactly on
    // the end of the trunk.
    const double tipX = a.cx + 62;
    const double tipY = a.eyeY + 150;
    SpeciesParts parts;
    parts.hasMuzzle = false;
    parts.behindBody.push_back({"tail", [a, coat](cairo_t* cr) {
        const double x0 = a.cx + a.bodyRx * 0.85;
        const double y0 = a.bodyY + 30;
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + 40, y0 + 10, x0 + 55, y0 + 40, x0 + 60, y0 + 70);
        StrokeOutlined(cr, coat.fur, OutlineOf(coat.fur), 12);
        // The tuft starts 8 above the end of the tail line, at y0 + 62 against y0 + 70, so the two
        // overlap without a gap.
        PathDrop(cr, x0 + 60, y0 + 62, 12);
        FillOutlined(cr, Darker(coat.fur, 0.35), OutlineOf(coat.fur), 3);
    }});
    parts.behindHead.push_back({"ears", [a, coat](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            const double x = a.cx + side * (a.headRx + 40);
            const double y = a.headY + 5;
            // The rotation applies just while the ellipse is being built; cairo keeps the finished
            // path when the transform is restored. The fill has to come after the restore, because
            // its gradient is given in the unrotated x and y.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * 0.2);
            // The ear's centre is 190 from cx and its tilted half width about 113, so it reaches
            // about 303 of the 320 on each side. Its inner part runs to well within the head's
            // radius of 150, which leaves no gap between ear and head.
            PathEllipse(cr, 0, 0, 112, 138);
            cairo_restore(cr);
            FillOutlined(cr, BallShade(x, y, 130, coat.fur), OutlineOf(coat.fur));
            cairo_save(cr);
            // The pink middle is shifted 14 outwards and 6 down, so more grey shows on the side
            // next to the head.
            cairo_translate(cr, x + side * 14, y + 6);
            cairo_rotate(cr, side * 0.2);
            PathEllipse(cr, 0, 0, 76, 102);
            cairo_restore(cr);
            Fill(cr, LinearGradient(x, y - 100, x, y + 100, Lighter(coat.inner, 0.3), coat.inner));
        }
    }});
    parts.onHead.push_back({"hair", [a, coat](cairo_t* cr) {
        const double top = a.headY - a.headRy + 4;
        for (double dx : {-16.0, 0.0, 16.0}) {
            cairo_move_to(cr, a.cx + dx, top);
            // Multiplying dx fans the strands out, and the added 10 and 14 bend them all to the
            // right: they end at -24.4, 14 and 52.4 from cx. The end lies lower than the last
            // control point, so each strand curls over.
            cairo_curve_to(cr, a.cx + dx * 1.5, top - 20, a.cx + dx * 2.2 + 10, top - 30, a.cx + dx * 2.4 + 14, top - 18);
        }
        Stroke(cr, OutlineOf(coat.fur), 6);
    }});
    parts.overHead.push_back({"tusks", [a](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            const double x = a.cx + side * 52;
            const double y = a.eyeY + 96;
            // `side` multiplies the x offsets, so one set of numbers serves both tusks, curving
            // outwards from a root 52 from the middle.
            cairo_move_to(cr, x - side * 10, y);
            cairo_curve_to(cr, x, y + 30, x + side * 10, y + 40, x + side * 30, y + 38);
            cairo_curve_to(cr, x + side * 18, y + 20, x + side * 14, y + 8, x + side * 12, y - 4);
            cairo_close_path(cr);
            FillOutlined(cr, LinearGradient(x, y, x + side * 30, y + 38, Hex(0xFFFFFF), Hex(0xEDE6D8)), Hex(0x6E6A80), kOutline * 0.7);
        }
    }});
    parts.nose = [a, coat, tipX, tipY](cairo_t* cr) {
        cairo_move_to(cr, a.cx, a.eyeY + 10);
        // The trunk is a single curve stroked 50 wide, starting just below the eye line and
        // swinging right to the shared tip.
        cairo_curve_to(cr, a.cx - 8, a.eyeY + 110, a.cx + 10, tipY + 30, tipX, tipY);
        StrokeOutlined(cr, coat.fur, OutlineOf(coat.fur), 50);
        for (int i = 0; i < 3; ++i) {
            // Creases lie at eyeY + 90, 114 and 138, each shifted 5 further right to follow the
            // trunk's bend. They are gathered in one path, so the half-transparent stroke does not
            // darken where lines meet.
            const double y = a.eyeY + 90 + i * 24;
            cairo_move_to(cr, a.cx - 20 + i * 5, y);
            cairo_curve_to(cr, a.cx - 6 + i * 5, y + 6, a.cx + 8 + i * 5, y + 6, a.cx + 20 + i * 6, y - 2);
        }
        Stroke(cr, WithAlpha(OutlineOf(coat.fur), 0.55), 4);
        PathEllipse(cr, tipX, tipY, 12, 22);
        FillOutlined(cr, Darker(coat.fur, 0.2), OutlineOf(coat.fur), 4);
    };
    parts.sickNose = [tipX, tipY](cairo_t* cr) {
        // The glow goes down first, with the circle and the gradient sharing the radius 40. The
        // red ball, 18 by 26, is larger than the 12 by 22 nostril and hides it where both are
        // painted.
        PathCircle(cr, tipX, tipY, 40);
        Fill(cr, Glow(tipX, tipY, 40, Hex(0xFF3B3B, 0.6)));
        PathEllipse(cr, tipX, tipY, 18, 26);
        FillOutlined(cr, BallShade(tipX, tipY, 22, Hex(0xE8283A)), Hex(0x8A1020), 4);
    };
    Figure figure = MakeAnimal(a, coat, parts);
    figure.AddSickMark("sick_spots", [a](cairo_t* cr) {
        const double spots[][3] = {{a.cx - 120, a.headY - 50, 10}, {a.cx + 105, a.headY - 70, 9}, {a.cx - 70, a.bodyY - 30, 11},
                                   {a.cx + 80, a.bodyY + 10, 10}, {a.cx + 20, a.bodyY - 60, 8}, {a.cx - 90, a.bodyY + 50, 8}};
        // The 6 must match the number of rows above, as DrawSpots can't see the array's size.
        DrawSpots(cr, spots, 6, Hex(0xF0506A));
    });
    return figure;
}

Figure PandaFigure() {
    Anatomy a;
    a.GrowTop(20);
    const Coat coat{.fur = Hex(0xFAF9FC), .belly = Hex(0xFFFFFF), .arms = kBlack, .paws = kBlack,
                    .inner = Hex(0x5A5566), .iris = Hex(0x5A3A22), .nose = kBlack};
    SpeciesParts parts;
    parts.onBody.push_back({"shoulders", [a](cairo_t* cr) {
        ClipToBody(cr, a);
        // The band is wider than the body, 1.1 of its radius, and starts above its top, so the
        // clip shapes it to the body. Its lower edge lies 0.3 * bodyRy above the body's centre.
        PathEllipse(cr, a.cx, a.bodyY - a.bodyRy * 0.72, a.bodyRx * 1.1, a.bodyRy * 0.42);
        Fill(cr, kBlack);
    }});
    parts.behindHead.push_back({"ears", [a, coat](cairo_t* cr) {
        // The ears take kBlack directly because the panda's coat.fur is the near-white of its
        // head.
        for (double side : {-1.0, 1.0}) DrawRoundEar(cr, a.cx + side * a.headRx * 0.74, a.headY - a.headRy * 0.78, 46, kBlack, coat.inner);
    }});
    parts.onHead.push_back({"eye_patches", [a](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_translate(cr, a.cx + side * (a.eyeDx + 4), a.eyeY + 10);
            // The opposite sign per side mirrors the tilt: the lower end of each patch leans
            // outwards. The patch is 1.45 by 1.9 eye radii and centred 10 below the eye, so most
            // of the dark rim shows underneath.
            cairo_rotate(cr, -side * 0.55);
            PathEllipse(cr, 0, 0, a.eyeR * 1.45, a.eyeR * 1.9);
            cairo_restore(cr);
            Fill(cr, kBlack);
        }
    }});
    Figure figure = MakeAnimal(a, coat, parts);
    figure.AddSickMark("sick_dirt", [a](cairo_t* cr) {
        const double smudges[][4] = {{a.cx - 92, a.headY + 58, 42, 28}, {a.cx + 62, a.bodyY + 22, 50, 34},
                                     {a.cx - 40, a.bodyY + 60, 38, 26}, {a.cx + 96, a.headY - 62, 36, 24}};
        for (const auto& s : smudges) {
            cairo_save(cr);
            cairo_translate(cr, s[0], s[1]);
            // Each row is x, y, half width and half height. Here the fill happens before the
            // restore, so the round glow is flattened together with the circle: 42 and 28 give a
            // vertical scale of about 0.67.
            cairo_scale(cr, 1, s[3] / s[2]);
            PathCircle(cr, 0, 0, s[2]);
            Fill(cr, Glow(0, 0, s[2], Hex(0x7A4A22, 0.95)));
            cairo_restore(cr);
        }
    });
    return figure;
}

Figure TigerFigure() {
    Anatomy a;
    a.GrowTop(20);
    a.muzzleRx = 66;
    a.muzzleRy = 44;
    const Coat coat{.fur = Hex(0xF5962A), .belly = kCream, .arms = Hex(0xF5962A), .paws = kCream,
                    .inner = kCream, .iris = Hex(0x8DB83A), .nose = Hex(0xD9646C)};
    SpeciesParts parts;
    parts.behindBody.push_back({"tail", [a, coat](cairo_t* cr) {
        const double x0 = a.cx + a.bodyRx * 0.8;
        const double y0 = a.bodyY + a.bodyRy * 0.5;
        // Kept as a lambda because each stroke clears the path and the bands must follow exactly
        // the same curve as the tail.
        auto path = [&] {
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, x0 + 100, y0 + 20, x0 + 60, y0 - 110, x0 + 100, y0 - 170);
        };
        path();
        StrokeOutlined(cr, coat.fur, OutlineOf(coat.fur), 28);
        // Black bands across the tail: the same curve, dashed.
        const double dashes[] = {12, 30};
        // The pattern of 12 on and 30 off repeats every 42, so an offset of -60 equals 24, inside
        // a gap with 18 left: the first band covers 18 to 30 along the tail, the next 60 to 72.
        cairo_set_dash(cr, dashes, 2, -60);
        // Flat caps keep the bands 12 long. Round caps at this width would add 14 to both ends and
        // shrink the gaps from 30 to 2.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        path();
        Stroke(cr, kBlack, 28);
        // Dashes are context state and would carry over to later strokes; a count of 0 turns them
        // off.
        cairo_set_dash(cr, nullptr, 0, 0);
        PathCircle(cr, x0 + 100, y0 - 172, 13);
        Fill(cr, kBlack);
    }});
    parts.onBody.push_back({"body_stripes", [a](cairo_t* cr) {
        ClipToBody(cr, a);
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                const double y = a.bodyY - 50 + i * 40;
                // Stripes start 6 outside the body's radius, so the clip cuts their wide ends
                // flush with the edge, and they slope down 12 towards the middle.
                DrawStripe(cr, a.cx + side * (a.bodyRx + 6), y, a.cx + side * (a.bodyRx - 55), y + 12, 20);
            }
        }
    }});
    parts.behindHead.push_back({"ears", [a](cairo_t* cr) {
        // The lambda captures no coat, so the fur colour is repeated here; changing coat.fur means
        // changing this value too.
        for (double side : {-1.0, 1.0}) DrawRoundEar(cr, a.cx + side * a.headRx * 0.72, a.headY - a.headRy * 0.8, 42, Hex(0xF5962A), kCream);
    }});
    parts.onHead.push_back({"head_stripes", [a](cairo_t* cr) {
        ClipToHead(cr, a);
        const double top = a.headY - a.headRy;
        DrawStripe(cr, a.cx, top - 4, a.cx, top + 58, 22);
        // The shorter outer stripes lean towards the middle one, from 34 to 26 off centre. They
        // start at the height of the head's top, where a round head has already curved away, so
        // the clip decides where they begin.
        DrawStripe(cr, a.cx - 34, top, a.cx - 26, top + 40, 16);
        DrawStripe(cr, a.cx + 34, top, a.cx + 26, top + 40, 16);
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                const double y = a.headY - 10 + i * 30;
                DrawStripe(cr, a.cx + side * (a.headRx + 4), y, a.cx + side * (a.headRx - 45), y + 6, 17);
            }
        }
    }});
    parts.overFace.push_back({"whiskers", [a](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                // Dots lie 22, 35 and 48 from the centre, with the middle one raised by 8 so that
                // each side forms a shallow arch.
                PathCircle(cr, a.cx + side * (22 + i * 13), a.muzzleY + 6 + (i == 1 ? -8 : 0), 3.5);
                Fill(cr, Hex(0x8A6A58));
            }
        }
    }});
    Figure figure = MakeAnimal(a, coat, parts);
    figure.AddSickMark("sick_plaster", [a](cairo_t* cr) {
        DrawPlaster(cr, a.cx + a.headRx * 0.55, a.headY - a.headRy * 0.5, 96, 0.6);
        // Adding pi turns the plaster half way round but leaves it on the same axis as -0.6, so
        // the two cross at one point with 1.2 radians, about 69 degrees, between them.
        DrawPlaster(cr, a.cx + a.headRx * 0.55, a.headY - a.headRy * 0.5, 96, -0.6 + std::numbers::pi);
    });
    return figure;
}

}  // namespace Artgen
