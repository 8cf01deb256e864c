/*
 * Exposes the cat's two trigger names and the methods that set them to content, with HeroAnimator
 * declared as the base.
 */
#include "game/common/animators/CatAnimator.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours {

void CatAnimator::Reflect(Engine::TypeBuilder<CatAnimator>& t) {
    t.Base<HeroAnimator>()
        .Field("_ouchTrigger", &CatAnimator::_ouchTrigger)
        .Field("_shuttingEyesTrigger", &CatAnimator::_shuttingEyesTrigger)
        .Method("PlayOuch", &CatAnimator::PlayOuch)
        .Method("PlayShuttingEyes", &CatAnimator::PlayShuttingEyes);
}

}  // namespace Curova::AnimatorBehaviours
