#pragma once

#include <cairo.h>

#include "tools/artgen/Paint.h"

namespace Artgen {

// Line width of the cartoon outline on a character about 500 pixels tall; smaller pictures scale it.
inline constexpr double kOutline = 6;

// Path builders: each adds a closed sub-path to the current path (nothing is drawn).
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void PathCircle(cairo_t* cr, double cx, double cy, double r);
void PathRoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
// A star with `points` tips, the first pointing up.
void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
// A heart `size` wide whose top dip is at (cx, top).
void PathHeart(cairo_t* cr, double cx, double top, double size);
// A paw print (pad and four toes) whose pad is centred at (cx, cy), `size` across.
void PathPawPrint(cairo_t* cr, double cx, double cy, double size);
// A drop hanging from its tip at (cx, tip) with a round bottom of radius `r`.
void PathDrop(cairo_t* cr, double cx, double tip, double r);

// Fills the current path with `fill` (a colour or a pattern), outlines it, and clears the path.
void FillOutlined(cairo_t* cr, Rgba fill, Rgba outline, double width = kOutline);
void FillOutlined(cairo_t* cr, const Pattern& fill, Rgba outline, double width = kOutline);
// Like FillOutlined, for a path made of overlapping pieces (puffs of a cloud, petals): the outline
// goes round the union only.
void FillOutlinedUnion(cairo_t* cr, Rgba fill, Rgba outline, double width = kOutline);
void FillOutlinedUnion(cairo_t* cr, const Pattern& fill, Rgba outline, double width = kOutline);
// Covers the whole `width` x `height` picture with a gradient from `top` to `bottom`.
void PaintVerticalGradient(cairo_t* cr, double width, double height, Rgba top, Rgba bottom);
// Fills the current path without outline and clears it.
void Fill(cairo_t* cr, Rgba fill);
void Fill(cairo_t* cr, const Pattern& fill);
// Strokes the current path and clears it.
void Stroke(cairo_t* cr, Rgba colour, double width);
// Strokes the current path `width` wide in `fill` with an outline around the stroke (tails, trunks,
// handles), and clears it.
void StrokeOutlined(cairo_t* cr, Rgba fill, Rgba outline, double width, double outlineWidth = kOutline);

// A soft dark oval on the ground under something standing at (cx, cy).
void DrawGroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry);
// A white shine spot, the glossy highlight of a rounded surface.
void DrawShine(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = -0.5);

// A puffy cloud `width` wide whose flat bottom is centred at (cx, bottom).
void DrawCloud(cairo_t* cr, double cx, double bottom, double width, double alpha = 1);


// A sticking plaster `length` long across (cx, cy), turned by `angle` radians.
void DrawPlaster(cairo_t* cr, double cx, double cy, double length, double angle, Rgba colour = Hex(0xF6C58F));

// A round button of radius `r`: a drop shadow, a darker rim, a face of `colour` with a gradient and
// a gloss. The icon is drawn over it by the caller.
void DrawRoundButton(cairo_t* cr, double cx, double cy, double r, Rgba colour);

}  // namespace Artgen
