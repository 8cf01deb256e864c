#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace Artgen {

// A colour with straight alpha, each channel 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB as a colour.
constexpr Rgba Hex(std::uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Polished steel of the tools.
inline constexpr Rgba kMetal = Hex(0xC4CCD8);

// `t` of the way from `from` to `to` (0 gives `from`), alpha included.
Rgba Mix(Rgba from, Rgba to, double t);
Rgba Lighter(Rgba colour, double t);
Rgba Darker(Rgba colour, double t);
Rgba WithAlpha(Rgba colour, double alpha);
// The cartoon outline that goes with a fill: a deep shade of the same hue.
Rgba OutlineOf(Rgba fill);

void SetColour(cairo_t* cr, Rgba colour);

struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// A straight gradient from (x0, y0) in `from` to (x1, y1) in `to`.
Pattern LinearGradient(double x0, double y0, double x1, double y1, Rgba from, Rgba to);
// A round shape lit from the upper left: light near the top-left, `base` in the middle, a little
// darker at the rim of the circle of radius `r` about (cx, cy).
Pattern BallShade(double cx, double cy, double r, Rgba base);
// A tube standing upright between x0 and x1, lit from the left: a bright band near the left edge,
// `base` in the middle, darker at the right edge.
Pattern CylinderShade(double x0, double x1, Rgba base);
// `colour` at (cx, cy) fading to fully transparent at radius `r`.
Pattern Glow(double cx, double cy, double r, Rgba colour);

}  // namespace Artgen
