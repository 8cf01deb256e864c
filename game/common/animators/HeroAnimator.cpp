/*
 * Puts the calls that scenes make on a patient into animator parameters and layer weights.
 * Triggers and flags go through Target to the animator itself, while layers go through the
 * separate AnimatorLayerSwitcher, so the two references are needed for different calls and can be
 * missing independently. Derived heroes such as the cat and the fox add their own names and reuse
 * the protected helpers.
 */
#include "game/common/animators/HeroAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "game/common/animators/AnimatorLayerSwitcher.h"

namespace Curova::AnimatorBehaviours {

// Only the public calls are reflected as methods; the protected helpers stay out of reach of
// content, which therefore chooses names through the fields.
void HeroAnimator::Reflect(Engine::TypeBuilder<HeroAnimator>& t) {
    t.Field("_animatorController", &HeroAnimator::_animatorController)
        .Field("_layerSwitcher", &HeroAnimator::_layerSwitcher)
        .Field("_complainsTrigger", &HeroAnimator::_complainsTrigger)
        .Field("_happyTrigger", &HeroAnimator::_happyTrigger)
        .Field("_additionTrigger", &HeroAnimator::_additionTrigger)
        .Field("_looksAtObjectTrigger", &HeroAnimator::_looksAtObjectTrigger)
        .Field("_isSickBool", &HeroAnimator::_isSickBool)
        .Field("_menuLayerName", &HeroAnimator::_menuLayerName)
        .Field("_cabinetLayerName", &HeroAnimator::_cabinetLayerName)
        .Method("PlayComplains", &HeroAnimator::PlayComplains)
        .Method("PlayHappy", &HeroAnimator::PlayHappy)
        .Method("PlayAddition", &HeroAnimator::PlayAddition)
        .Method("PlayLooksAtObject", &HeroAnimator::PlayLooksAtObject)
        .Method("SetIsSick", &HeroAnimator::SetIsSick)
        .Method("SwitchLayerToMenu", &HeroAnimator::SwitchLayerToMenu)
        .Method("SwitchLayerToCabinet", &HeroAnimator::SwitchLayerToCabinet);
}

// The new layer is turned on before the other is turned off, so between the two calls both can be
// at weight 1 but the patient is not left without either. Other layers, such as the fox's mouth,
// keep their weight.
void HeroAnimator::SwitchLayerToMenu() {
    SwitchLayer(_menuLayerName, true);
    SwitchLayer(_cabinetLayerName, false);
}

void HeroAnimator::SwitchLayerToCabinet() {
    SwitchLayer(_cabinetLayerName, true);
    SwitchLayer(_menuLayerName, false);
}

// The one place where a missing animator is reported, so callers need only test the result for
// null and skip their work. It is looked up for each call and not kept.
Engine::Animation::Animator* HeroAnimator::Target() {
    Engine::Animation::Animator* animator = _animatorController.Get();
    if (animator == nullptr) Engine::Log::Error("[HeroAnimator] No animator to drive.", this);
    return animator;
}

void HeroAnimator::SetTrigger(const std::string& name) {
    if (Engine::Animation::Animator* animator = Target()) animator->SetTrigger(name);
}

void HeroAnimator::ResetTrigger(const std::string& name) {
    if (Engine::Animation::Animator* animator = Target()) animator->ResetTrigger(name);
}

void HeroAnimator::SetBool(const std::string& name, bool value) {
    if (Engine::Animation::Animator* animator = Target()) animator->SetBool(name, value);
}

// The switcher has an animator reference of its own, so a call can pass this check and still end
// in the switcher's error for a missing animator.
void HeroAnimator::SwitchLayer(const std::string& layerName, bool enable) {
    if (AnimatorLayerSwitcher* switcher = _layerSwitcher.Get()) {
        switcher->SwitchLayer(layerName, enable);
    } else {
        Engine::Log::Error("[HeroAnimator] No layer switcher to switch \"" + layerName + "\" with.", this);
    }
}

}  // namespace Curova::AnimatorBehaviours
