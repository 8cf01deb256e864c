#pragma once

#include "engine/math/Rect.h"
#include "engine/render/DrawCommand.h"

namespace Engine::Detail {

// Appends to `out` the parts of `in`'s triangles whose texture coordinates lie inside `uvRect`,
// cut along its edges (positions and colours interpolated).
void ClipToUvRect(const Geometry& in, Rect uvRect, Geometry& out);

// Appends to `out` the triangles of `in` cut along whole texture-coordinate lines, each piece's
// coordinates moved into 0..1: a repeating texture drawn by a backend without texture wrap.
// A triangle spanning more than `maxCells` cells is kept whole with its coordinates clamped.
void SplitAtUvCells(const Geometry& in, Geometry& out, int maxCells = 4096);

// True when some texture coordinate lies outside 0..1.
bool HasUvOutsideUnit(const Geometry& geometry);

}  // namespace Engine::Detail
