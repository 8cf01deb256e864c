/*
 * Lets callers that reach methods by name stop tweens on the current tween engine, including
 * tweens that this component did not start.
 */
#include "game/common/components/TweenKiller.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TweenEngine.h"

namespace Curova::TweenHelpers {

void TweenKiller::Reflect(Engine::TypeBuilder<TweenKiller>& t) {
    t.Method("KillTweenAll", &TweenKiller::KillTweenAll).Method("KillTweenByTransform", &TweenKiller::KillTweenByTransform);
}

void TweenKiller::KillTweenAll() { Engine::Tween::TweenEngine::Current().KillAll(); }

void TweenKiller::KillTweenByTransform(Engine::Transform* target) {
    // Kill takes a reference, so a null target is dropped here and leaves the running tweens
    // alone.
    if (target != nullptr) Engine::Tween::TweenEngine::Current().Kill(*target);
}

}  // namespace Curova::TweenHelpers
