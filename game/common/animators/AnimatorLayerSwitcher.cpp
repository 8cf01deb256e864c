/*
 * Turns a layer's name and an on/off flag into a layer weight on the referenced animator;
 * HeroAnimator sends its layer changes through here.
 */
#include "game/common/animators/AnimatorLayerSwitcher.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours {

void AnimatorLayerSwitcher::Reflect(Engine::TypeBuilder<AnimatorLayerSwitcher>& t) {
    t.Field("_animatorController", &AnimatorLayerSwitcher::_animatorController).Method("SwitchLayer", &AnimatorLayerSwitcher::SwitchLayer);
}

// The reference is resolved anew on each call, and an empty one ends in a logged error with no
// weight touched.
void AnimatorLayerSwitcher::SwitchLayer(const std::string& layerName, bool enable) {
    Engine::Animation::Animator* animator = _animatorController.Get();
    if (animator == nullptr) {
        Engine::Log::Error("[AnimatorLayerSwitcher] No animator to switch the layer \"" + layerName + "\" of.", this);
        return;
    }
    animator->SetLayerWeight(animator->GetLayerIndex(layerName), enable ? FullWeight : ZeroWeight);
}

}  // namespace Curova::AnimatorBehaviours
