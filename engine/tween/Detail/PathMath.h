#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Detail/TweenSlot.h"

namespace Engine::Tween::Detail {

// Fills path.points (from `start` through the waypoints, offset by `start` when relative) and
// the table of lengths that gives the path constant speed.
void BuildPath(PathData& path, Vector3 start, bool relative);
// The point at fraction `progress` (clamped to [0, 1]) of the path's length.
Vector3 EvaluatePath(const PathData& path, float progress);

}  // namespace Engine::Tween::Detail
