/*
 * Mixes colours and builds the cairo gradients that the drawing code fills its shapes with.
 * Lighter, Darker and OutlineOf all rest on Mix, and the gradients return an owning Pattern that
 * releases itself.
 */
#include "tools/artgen/Paint.h"

namespace Artgen {

// `t` is not clamped, so values outside 0..1 overshoot the two colours.
Rgba Mix(Rgba from, Rgba to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// The white takes the colour's own alpha, so only the brightness changes.
Rgba Lighter(Rgba colour, double t) { return Mix(colour, {1, 1, 1, colour.a}, t); }

Rgba Darker(Rgba colour, double t) { return Mix(colour, {0, 0, 0, colour.a}, t); }

Rgba WithAlpha(Rgba colour, double alpha) { return {colour.r, colour.g, colour.b, alpha}; }

// Alpha is forced to 1, so a see-through fill still gets a solid outline.
Rgba OutlineOf(Rgba fill) { return WithAlpha(Mix(Darker(fill, 0.6), Hex(0x2A1B3D), 0.35), 1); }

void SetColour(cairo_t* cr, Rgba colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

namespace {

void AddStop(cairo_pattern_t* pattern, double offset, Rgba colour) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, colour.a);
}

}  // namespace

Pattern LinearGradient(double x0, double y0, double x1, double y1, Rgba from, Rgba to) {
    Pattern pattern(cairo_pattern_create_linear(x0, y0, x1, y1));
    AddStop(pattern.get(), 0, from);
    AddStop(pattern.get(), 1, to);
    return pattern;
}

Pattern BallShade(double cx, double cy, double r, Rgba base) {
    // The small bright circle lies wholly inside the large one, so the gradient has a colour at
    // every point.
    Pattern pattern(cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05));
    AddStop(pattern.get(), 0, Lighter(base, 0.35));
    AddStop(pattern.get(), 0.55, base);
    AddStop(pattern.get(), 1, Darker(base, 0.12));
    return pattern;
}

Pattern CylinderShade(double x0, double x1, Rgba base) {
    Pattern pattern(cairo_pattern_create_linear(x0, 0, x1, 0));
    AddStop(pattern.get(), 0, Darker(base, 0.08));
    AddStop(pattern.get(), 0.25, Lighter(base, 0.45));
    AddStop(pattern.get(), 0.6, base);
    AddStop(pattern.get(), 1, Darker(base, 0.18));
    return pattern;
}

Pattern Glow(double cx, double cy, double r, Rgba colour) {
    Pattern pattern(cairo_pattern_create_radial(cx, cy, 0, cx, cy, r));
    AddStop(pattern.get(), 0, colour);
    // Keeping the same red, green and blue makes only the alpha fade.
    AddStop(pattern.get(), 1, WithAlpha(colour, 0));
    return pattern;
}

}  // namespace Artgen
