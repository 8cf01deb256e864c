#pragma once

#include <span>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/Tweener.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

// Tweens of a transform. Each reads its start value when it starts and dies silently with the
// transform; with `snapping` every written component is rounded to a whole number.
namespace Engine::Tween {

// World position.
Tweener Move(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tweener MoveX(Transform& transform, float end, float duration, bool snapping = false);
Tweener MoveY(Transform& transform, float end, float duration, bool snapping = false);
Tweener MoveZ(Transform& transform, float end, float duration, bool snapping = false);
// Position relative to the parent.
Tweener LocalMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tweener LocalMoveX(Transform& transform, float end, float duration, bool snapping = false);
Tweener LocalMoveY(Transform& transform, float end, float duration, bool snapping = false);
Tweener LocalMoveZ(Transform& transform, float end, float duration, bool snapping = false);

// World or local rotation to Euler angles in degrees.
Tweener Rotate(Transform& transform, Vector3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tweener LocalRotate(Transform& transform, Vector3 endDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);

// Local scale.
Tweener Scale(Transform& transform, Vector3 end, float duration);

// `jumps` hops from the current position to `end` (world or local), each rising `power` units
// above the straight line between them (negative: below). The tween's ease drives the whole
// jump; with Linear the hops are parabolas.
Tweener Jump(Transform& transform, Vector3 end, float power, int jumps, float duration,
             bool snapping = false);
Tweener LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                  bool snapping = false);

// Through `waypoints` (world or local), starting from the current position, at constant speed.
// `resolution` is the number of samples per segment that measure the path's length.
Tweener Path(Transform& transform, std::span<const Vector3> waypoints, float duration,
             PathType type = PathType::CatmullRom, int resolution = 10);
Tweener LocalPath(Transform& transform, std::span<const Vector3> waypoints, float duration,
                  PathType type = PathType::CatmullRom, int resolution = 10);

// The anchored position of a layout rectangle.
Tweener AnchorPos(RectTransform& transform, Vector2 end, float duration, bool snapping = false);

}  // namespace Engine::Tween
