/*
 * Draws the parts that the animals have in common, taking positions and sizes from an Anatomy and
 * colours from a Coat. MakeAnimal joins them with a species' own parts into a Figure, adding named
 * layers from back to front, so the order of its calls decides what covers what. The drawing
 * functions work in the anatomy's coordinates on whatever cairo context they are given. The two
 * clip functions differ from the rest in that they leave the context changed for the caller.
 */
#include "tools/artgen/AnimalParts.h"

#include "tools/artgen/Shapes.h"

namespace Artgen {

// Adds room above the animal by making the picture taller and moving every listed height down with
// it, so the proportions stay the same. The picture height takes whole units, so a whole `dy`
// keeps the two in step. A new vertical position in Anatomy has to be moved here as well.
void Anatomy::GrowTop(double dy) {
    height += static_cast<int>(dy);
    headY += dy;
    bodyY += dy;
    eyeY += dy;
    muzzleY += dy;
    noseY += dy;
    groundY += dy;
}

namespace {

const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kInk = Hex(0x2A1B3D);

// Adds the outline to the current path and leaves the painting to the caller, so both the normal
// and the red nose can use it. The shape is broad above and narrows below: for size 40 it is 40
// wide at its upper corners and ends 14 below the centre.
void PathNose(cairo_t* cr, double cx, double cy, double size) {
    const double w = size / 2;
    const double h = size * 0.7;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - w, cy - h * 0.3);
    cairo_curve_to(cr, cx - w, cy - h * 0.75, cx + w, cy - h * 0.75, cx + w, cy - h * 0.3);
    cairo_curve_to(cr, cx + w, cy + h * 0.1, cx + w * 0.3, cy + h * 0.5, cx, cy + h * 0.5);
    cairo_curve_to(cr, cx - w * 0.3, cy + h * 0.5, cx - w, cy + h * 0.1, cx - w, cy - h * 0.3);
    cairo_close_path(cr);
}

void DrawFoot(cairo_t* cr, double cx, double cy, double rx, double ry, const Coat& coat) {
    PathEllipse(cr, cx, cy, rx, ry);
    FillOutlined(cr, BallShade(cx, cy, rx, coat.paws), OutlineOf(coat.fur));
    // Two toe lines.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * rx * 0.28, cy + ry * 0.15);
        cairo_line_to(cr, cx + side * rx * 0.3, cy + ry * 0.75);
    }
    // Both toe lines are in one path, so a single translucent stroke paints them.
    Stroke(cr, WithAlpha(OutlineOf(coat.fur), 0.6), kOutline * 0.6);
}

// A soft glow on each cheek, below and beside the eyes; `outward` and `radius` in eye radii.
void DrawBlush(cairo_t* cr, const Anatomy& a, double outward, double radius, Rgba colour) {
    // With an eye radius of 20, the values 1.2 and 0.9 put each glow 24 outward from the eye's
    // centre and 34 below it, with a radius of 18.
    for (double side : {-1.0, 1.0}) {
        const double x = a.cx + side * (a.eyeDx + a.eyeR * outward);
        const double y = a.eyeY + a.eyeR * (0.5 + outward);
        PathCircle(cr, x, y, a.eyeR * radius);
        Fill(cr, Glow(x, y, a.eyeR * radius, colour));
    }
}

}  // namespace

void DrawGround(cairo_t* cr, const Anatomy& a) { DrawGroundShadow(cr, a.cx, a.groundY - 6, a.bodyRx * 1.6, 22); }

void DrawBody(cairo_t* cr, const Anatomy& a, const Coat& coat) {
    PathEllipse(cr, a.cx, a.bodyY, a.bodyRx, a.bodyRy);
    FillOutlined(cr, BallShade(a.cx, a.bodyY, a.bodyRx * 1.1, coat.fur), OutlineOf(coat.fur));
    // The belly patch sits low but stays inside the body: its lower end is at 0.18 + 0.7 = 0.88 of
    // the body's half height.
    PathEllipse(cr, a.cx, a.bodyY + a.bodyRy * 0.18, a.bodyRx * 0.62, a.bodyRy * 0.7);
    Fill(cr, LinearGradient(a.cx, a.bodyY - a.bodyRy * 0.5, a.cx, a.bodyY + a.bodyRy, Lighter(coat.belly, 0.3), coat.belly));
    // The foot's half height is also 28, so the soles rest exactly on groundY. Change the two
    // together.
    const double footY = a.groundY - 28;
    DrawFoot(cr, a.cx - a.bodyRx * 0.72, footY, 50, 28, coat);
    DrawFoot(cr, a.cx + a.bodyRx * 0.72, footY, 50, 28, coat);
}

void DrawFrontPaws(cairo_t* cr, const Anatomy& a, const Coat& coat) {
    for (double side : {-1.0, 1.0}) {
        const double x = a.cx + side * a.bodyRx * 0.42;
        const double top = a.bodyY - a.bodyRy * 0.45;
        const double bottom = a.bodyY + a.bodyRy * 0.62;
        cairo_save(cr);
        cairo_translate(cr, x, (top + bottom) / 2);
        cairo_rotate(cr, side * 0.12);
        PathEllipse(cr, 0, 0, 30, (bottom - top) / 2);
        // Restoring undoes the move and the tilt but keeps the path, whose points were fixed when
        // they were added. The gradient below can then use plain picture coordinates, and the
        // outline is not affected by the transform.
        cairo_restore(cr);
        FillOutlined(cr, LinearGradient(x - 30, top, x + 30, bottom, Lighter(coat.arms, 0.15), coat.arms), OutlineOf(coat.arms));
        DrawFoot(cr, x + side * 6, bottom - 8, 31, 24, coat);
    }
}

void DrawHead(cairo_t* cr, const Anatomy& a, const Coat& coat) {
    PathEllipse(cr, a.cx, a.headY, a.headRx, a.headRy);
    FillOutlined(cr, BallShade(a.cx, a.headY, a.headRx, coat.fur), OutlineOf(coat.fur));
}

void DrawMuzzle(cairo_t* cr, const Anatomy& a, const Coat& coat) {
    // Each half is centred 0.42 from the middle and is 0.62 wide to either side, so the two
    // overlap by 0.2 past the centre line. They go into one path so that they can be painted as a
    // single shape.
    for (double side : {-1.0, 1.0}) PathEllipse(cr, a.cx + side * a.muzzleRx * 0.42, a.muzzleY, a.muzzleRx * 0.62, a.muzzleRy);
    FillOutlinedUnion(cr, LinearGradient(a.cx, a.muzzleY - a.muzzleRy, a.cx, a.muzzleY + a.muzzleRy, Lighter(coat.belly, 0.4), coat.belly),
                      WithAlpha(OutlineOf(coat.fur), 0.35), kOutline * 0.4);
}

void DrawEyeWhites(cairo_t* cr, const Anatomy& a) {
    for (double side : {-1.0, 1.0}) {
        PathEllipse(cr, a.cx + side * a.eyeDx, a.eyeY, a.eyeR * 0.92, a.eyeR * 1.1);
        FillOutlined(cr, LinearGradient(0, a.eyeY - a.eyeR, 0, a.eyeY + a.eyeR, kWhite, Hex(0xE4E6F2)), kInk, kOutline * 0.75);
    }
}

void DrawPupils(cairo_t* cr, const Anatomy& a, const Coat& coat) {
    const double r = a.eyeR;
    for (double side : {-1.0, 1.0}) {
        // The offset has the same sign for both eyes, so they look the same way instead of
        // squinting. MakeAnimal repeats the 0.1 and 0.14 in its eye joints, which have to change
        // along with these.
        const double x = a.cx + side * a.eyeDx + r * 0.1;
        const double y = a.eyeY + r * 0.14;
        PathCircle(cr, x, y, r * 0.7);
        Fill(cr, BallShade(x, y, r * 0.7, coat.iris));
        PathCircle(cr, x, y, r * 0.44);
        Fill(cr, kInk);
        // The highlights come last to lie on top of the pupil, and they sit on the same side in
        // both eyes, as if lit by one light.
        PathCircle(cr, x - r * 0.22, y - r * 0.26, r * 0.22);
        Fill(cr, kWhite);
        PathCircle(cr, x + r * 0.24, y + r * 0.22, r * 0.1);
        Fill(cr, kWhite);
    }
}

void DrawNose(cairo_t* cr, const Anatomy& a, const Coat& coat) {
    PathNose(cr, a.cx, a.noseY, a.noseSize);
    FillOutlined(cr, BallShade(a.cx, a.noseY, a.noseSize * 0.5, coat.nose), OutlineOf(coat.nose), kOutline * 0.7);
    DrawShine(cr, a.cx - a.noseSize * 0.15, a.noseY - a.noseSize * 0.15, a.noseSize * 0.16, a.noseSize * 0.08, -0.3);
}

void DrawSmile(cairo_t* cr, const Anatomy& a, const Coat& coat) {
    // Starts slightly under the nose, which reaches 0.35 of its size below its centre. The nose
    // layer is added after the mouth and hides the join.
    const double top = a.noseY + a.noseSize * 0.3;
    const double mid = top + a.noseSize * 0.55;
    const double w = a.muzzleRx * 0.55;
    cairo_move_to(cr, a.cx, top);
    cairo_line_to(cr, a.cx, mid);
    // The two curves meet at the foot of the short line from the nose, and the outer corners are
    // raised by a quarter of `w`.
    cairo_move_to(cr, a.cx - w, mid - w * 0.25);
    cairo_curve_to(cr, a.cx - w * 0.8, mid + w * 0.45, a.cx - w * 0.1, mid + w * 0.45, a.cx, mid);
    cairo_curve_to(cr, a.cx + w * 0.1, mid + w * 0.45, a.cx + w * 0.8, mid + w * 0.45, a.cx + w, mid - w * 0.25);
    Stroke(cr, OutlineOf(coat.fur), kOutline * 0.8);
}

void DrawCheeks(cairo_t* cr, const Anatomy& a) { DrawBlush(cr, a, 1.2, 0.9, Hex(0xFF7FA0, 0.55)); }

// Leaves the clip in force, so the caller must save the context before and restore it after. The
// ellipse is 2 smaller than the head on each side, which keeps markings off the outer part of the
// outline. Cairo intersects clips, so a second one can only shrink the area.
void ClipToHead(cairo_t* cr, const Anatomy& a) {
    PathEllipse(cr, a.cx, a.headY, a.headRx - 2, a.headRy - 2);
    cairo_clip(cr);
}

// Works like ClipToHead, with the same need for a save and a restore around it.
void ClipToBody(cairo_t* cr, const Anatomy& a) {
    PathEllipse(cr, a.cx, a.bodyY, a.bodyRx - 2, a.bodyRy - 2);
    cairo_clip(cr);
}

void DrawRedNose(cairo_t* cr, const Anatomy& a) {
    // Slightly larger than the normal nose and on the same centre, so it covers that shape when
    // drawn over it.
    const double size = a.noseSize * 1.15;
    PathCircle(cr, a.cx, a.noseY, size * 1.1);
    Fill(cr, Glow(a.cx, a.noseY, size * 1.1, Hex(0xFF3B3B, 0.5)));
    PathNose(cr, a.cx, a.noseY, size);
    FillOutlined(cr, BallShade(a.cx, a.noseY, size * 0.5, Hex(0xE8283A)), Hex(0x8A1020), kOutline * 0.7);
    DrawShine(cr, a.cx - size * 0.15, a.noseY - size * 0.15, size * 0.16, size * 0.08, -0.3);
}

// Uses the same glow as the normal cheeks, but redder, wider and a little stronger: for an eye
// radius of 20 its radius is 26 rather than 18.
void DrawFeverCheeks(cairo_t* cr, const Anatomy& a) { DrawBlush(cr, a, 1.1, 1.3, Hex(0xFF2A2A, 0.6)); }

Figure MakeAnimal(const Anatomy& a, const Coat& coat, const SpeciesParts& parts) {
    Figure figure{a.width, a.height, {}, {}};
    // Named points in picture coordinates. The head's point is near the chin instead of the
    // middle, and the eye points match the pupil centres in DrawPupils.
    figure.joints = {{"body", {a.cx, a.bodyY}},
                     {"head", {a.cx, a.headY + a.headRy * 0.8}},
                     {"tail", {a.cx + a.bodyRx * 0.8, a.bodyY + a.bodyRy * 0.3}},
                     {"eye_left", {a.cx - a.eyeDx + a.eyeR * 0.1, a.eyeY + a.eyeR * 0.14}},
                     {"eye_right", {a.cx + a.eyeDx + a.eyeR * 0.1, a.eyeY + a.eyeR * 0.14}}};
    // Keeps the order of the list, so within one group a later part lies over an earlier one.
    auto addAll = [&figure](const std::vector<SpeciesParts::Part>& list) {
        for (const SpeciesParts::Part& part : list) figure.Add(part.name, part.draw);
    };
    // The layers are drawn after this function has returned, so each one holds its own copy of the
    // anatomy, and of the coat where needed, rather than a reference.
    figure.Add("shadow", [a](cairo_t* cr) { DrawGround(cr, a); });
    addAll(parts.behindBody);
    figure.Add("body", [a, coat](cairo_t* cr) { DrawBody(cr, a, coat); });
    addAll(parts.onBody);
    figure.Add("front_paws", [a, coat](cairo_t* cr) { DrawFrontPaws(cr, a, coat); });
    // Parts added here lie over the body and front paws but under the head, which hides where they
    // join it.
    addAll(parts.behindHead);
    figure.Add("head", [a, coat](cairo_t* cr) { DrawHead(cr, a, coat); });
    addAll(parts.onHead);
    addAll(parts.overHead);
    if (parts.hasMuzzle) figure.Add("muzzle", [a, coat](cairo_t* cr) { DrawMuzzle(cr, a, coat); });
    figure.Add("mouth", [a, coat](cairo_t* cr) { DrawSmile(cr, a, coat); });
    figure.Add("eyes", [a](cairo_t* cr) { DrawEyeWhites(cr, a); });
    figure.Add("pupils", [a, coat](cairo_t* cr) { DrawPupils(cr, a, coat); });
    // A species' own nose replaces the shared one but keeps the layer name and its place above the
    // muzzle and mouth.
    if (parts.nose) {
        figure.Add("nose", parts.nose);
    } else {
        figure.Add("nose", [a, coat](cairo_t* cr) { DrawNose(cr, a, coat); });
    }
    figure.Add("cheeks", [a](cairo_t* cr) { DrawCheeks(cr, a); });
    addAll(parts.overFace);
    // The same choice for the sick nose. A species with its own nose shape should supply this too,
    // since the default follows the shared shape.
    if (parts.sickNose) {
        figure.AddSickMark("sick_nose", parts.sickNose);
    } else {
        figure.AddSickMark("sick_nose", [a](cairo_t* cr) { DrawRedNose(cr, a); });
    }
    return figure;
}

}  // namespace Artgen
