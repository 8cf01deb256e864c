/*
 * Combines the sick skins once when the component wakes and later swaps the hero between that skin
 * and the happy one. Awake has to come before SetActiveSickSkin, which hands over the stored
 * result and never builds it.
 */
#include "game/common/animators/MenuHeroAnimator.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/skeleton/Skin.h"
#include "game/common/skins/ISkinSetter.h"
#include "game/common/skins/SkeletonSkinCombiner.h"

namespace Curova::AnimatorBehaviours {

void MenuHeroAnimator::Reflect(Engine::TypeBuilder<MenuHeroAnimator>& t) {
    t.Base<HeroAnimator>()
        .Field("_skinSetter", &MenuHeroAnimator::_skinSetter)
        .Field("_skinCombiner", &MenuHeroAnimator::_skinCombiner)
        .Field("_sickSkin", &MenuHeroAnimator::_sickSkin)
        .Field("_happySkin", &MenuHeroAnimator::_happySkin)
        .Field("_sickCombinedSkinName", &MenuHeroAnimator::_sickCombinedSkinName)
        .Method("SetActiveSickSkin", &MenuHeroAnimator::SetActiveSickSkin);
}

void MenuHeroAnimator::Awake() {
    // Without a combiner the error is logged and _sickCombinedSkin stays null.
    if (const SkeletonModule::SkeletonSkinCombiner* combiner = _skinCombiner.Get()) {
        _sickCombinedSkin = combiner->Combine(_sickCombinedSkinName, _sickSkin);
    } else {
        Engine::Log::Error("[MenuHeroAnimator] No skin combiner to build \"" + _sickCombinedSkinName + "\" with.", this);
    }
}

void MenuHeroAnimator::SetActiveSickSkin(bool active) {
    SkeletonModule::ISkinSetter* setter = _skinSetter.Get();
    // The hero keeps its current skin when there is no setter.
    if (setter == nullptr) {
        Engine::Log::Error("[MenuHeroAnimator] No skin setter to dress the hero with.", this);
        return;
    }
    if (active) {
        setter->SetSkin(_sickCombinedSkin);
    } else {
        // The happy skin is passed by name, unlike the sick one, which is passed as a built
        // object.
        setter->SetSkin(_happySkin);
    }
}

}  // namespace Curova::AnimatorBehaviours
