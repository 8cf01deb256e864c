/*
 * Registers the panda's two trigger names and play methods, so data can override the names.
 */
#include "game/common/animators/PandaAnimator.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours {

// Data must spell the key "_swallomPillTrigger" exactly as it stands here.
void PandaAnimator::Reflect(Engine::TypeBuilder<PandaAnimator>& t) {
    t.Base<HeroAnimator>()
        .Field("_swallomPillTrigger", &PandaAnimator::_swallomPillTrigger)
        .Field("_ultrasoundTrigger", &PandaAnimator::_ultrasoundTrigger)
        .Method("PlaySwallowPill", &PandaAnimator::PlaySwallowPill)
        .Method("PlayUltrasound", &PandaAnimator::PlayUltrasound);
}

}  // namespace Curova::AnimatorBehaviours
