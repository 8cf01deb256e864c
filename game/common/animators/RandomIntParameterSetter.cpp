/*
 * Draws a random index below the configured count, writes it to the animator and remembers it for
 * the next call.
 */
#include "game/common/animators/RandomIntParameterSetter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

void RandomIntParameterSetter::Reflect(Engine::TypeBuilder<RandomIntParameterSetter>& t) {
    t.Base<ParameterBaseSetter>()
        .Field("_requiresUnique", &RandomIntParameterSetter::_requiresUnique)
        .Field("_parameter", &RandomIntParameterSetter::_parameter);
}

void RandomIntParameterSetter::UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo&, int) {
    const int count = _parameter.Value();
    // This also keeps the loop below from running forever, since a single value could never differ
    // from the previous one.
    if (count < 2) {
        _randomIndex = 0;
    } else {
        _randomIndex = Engine::Random::Range(0, count);
        while (_requiresUnique && _randomIndex == _previousRandomIndex) _randomIndex = Engine::Random::Range(0, count);
    }
    animator.SetInteger(_parameter.Name(), _randomIndex);
    // The next call compares against this. It starts at -1, which no draw can equal, so the first
    // draw always stands.
    _previousRandomIndex = _randomIndex;
}

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
