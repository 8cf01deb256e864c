/*
 * Copies two registered settings into the current tween engine on waking.
 */
#include "game/common/components/TweenLogBehaviourSetter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::TweenHelpers {

void TweenLogBehaviourSetter::Reflect(Engine::TypeBuilder<TweenLogBehaviourSetter>& t) {
    t.Field("_useSafeMode", &TweenLogBehaviourSetter::_useSafeMode).Field("_logBehaviour", &TweenLogBehaviourSetter::_logBehaviour);
}

void TweenLogBehaviourSetter::Awake() {
    Engine::Tween::TweenEngine& engine = Engine::Tween::TweenEngine::Current();
    // The settings belong to the engine, not to this component, so with several such components
    // the last to wake decides them.
    engine.SetSafeMode(_useSafeMode);
    engine.SetLogBehaviour(_logBehaviour);
}

}  // namespace Curova::TweenHelpers
