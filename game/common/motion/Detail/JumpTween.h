#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"

namespace Curova::Common::Detail {

// `jumps` hops of `jumper` to (end, 0), local or world, over `duration`, eased as a whole.
inline Engine::Tween::Tweener JumpTo(Engine::Transform& jumper, Engine::Vector2 end, float power, int jumps,
                                     float duration, bool local, Engine::Tween::Ease ease) {
    const Engine::Vector3 target(end.x, end.y, 0);
    Engine::Tween::Tweener jump = local ? Engine::Tween::LocalJump(jumper, target, power, jumps, duration)
                                        : Engine::Tween::Jump(jumper, target, power, jumps, duration);
    return jump.SetEase(ease);
}

}  // namespace Curova::Common::Detail
