/*
 * Draws an index on each call and counts how often it has repeated the last one, drawing again
 * once the limit is reached.
 */
#include "game/common/animators/NonRepeatableIntParameterSetter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters {

void NonRepeatableIntParameterSetter::Reflect(Engine::TypeBuilder<NonRepeatableIntParameterSetter>& t) {
    t.Base<ParameterBaseSetter>()
        .Field("_maxRepeatCount", &NonRepeatableIntParameterSetter::_maxRepeatCount)
        .Field("_parameter", &NonRepeatableIntParameterSetter::_parameter);
}

void NonRepeatableIntParameterSetter::UpdateParameter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo&,
                                                      int) {
    const int count = _parameter.Value();
    int drawn = 0;
    // With fewer than two values the redraw loop below could never find a different one.
    if (count >= 2) {
        drawn = Engine::Random::Range(0, count);
        if (drawn == _previousRandomIndex) {
            ++_currentRepeatCount;
            // With a limit of 2 and draws 1, 1, 1, the second makes the count 1 and stands; the
            // third makes it 2 and is drawn again until it is 0 or 2.
            if (_currentRepeatCount >= _maxRepeatCount) {
                while (drawn == _previousRandomIndex) drawn = Engine::Random::Range(0, count);
                _currentRepeatCount = 0;
            }
        } else {
            _currentRepeatCount = 0;
        }
    }
    animator.SetInteger(_parameter.Name(), drawn);
    _previousRandomIndex = drawn;
}

}  // namespace Curova::AnimatorBehaviours::AnimatorComponents::ParameterSetters
