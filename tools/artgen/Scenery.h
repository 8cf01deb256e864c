#pragma once

#include <cairo.h>

#include "tools/artgen/Paint.h"

namespace Artgen {

// A gently rolling ridge line: the height of a hill band at x, as a sum of slow waves that repeat
// every 3840 pixels, so pictures 3840 pixels wide tile side by side.
double Ridge(double x, double base, double amplitude, double phase);

// A band of hills from the ridge down to `height`, filled with `fill`, its ridge outlined when
// `outline` is visible.
void DrawHillBand(cairo_t* cr, double width, double height, double base, double amplitude, double phase, const Pattern& fill,
                  Rgba outline);

// A lollipop tree standing on `ground` at x, `size` its crown's diameter.
void DrawRoundTree(cairo_t* cr, double x, double ground, double size, Rgba leaves);
// A five-petalled flower on a stem, its middle at (x, y).
void DrawFlower(cairo_t* cr, double x, double y, double r, Rgba petals);
// A bush of three puffs standing on `ground` at x.
void DrawBush(cairo_t* cr, double x, double ground, double size, Rgba leaves);

}  // namespace Artgen
