/*
 * Builds one skin from a list of skin names at Awake and hands that same skin to an ISkinSetter on
 * every SetSkin. The combiner does the merging and the setter does the dressing, so this component
 * only holds the result between the two.
 */
#include "game/common/skins/SkeletonCombinedSkinSetter.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Skin.h"
#include "game/common/skins/ISkinSetter.h"
#include "game/common/skins/SkeletonSkinCombiner.h"

namespace Curova::SkeletonModule {

void SkeletonCombinedSkinSetter::Reflect(Engine::TypeBuilder<SkeletonCombinedSkinSetter>& t) {
    t.Field("_skeletonAnimation", &SkeletonCombinedSkinSetter::_skeletonAnimation)
        .Field("_skinSetter", &SkeletonCombinedSkinSetter::_skinSetter)
        .Field("_skinCombiner", &SkeletonCombinedSkinSetter::_skinCombiner)
        .Field("_combinedSkinName", &SkeletonCombinedSkinSetter::_combinedSkinName)
        .Field("_combinedSkin", &SkeletonCombinedSkinSetter::_combinedSkin)
        .Method("SetSkin", &SkeletonCombinedSkinSetter::SetSkin);
}

void SkeletonCombinedSkinSetter::Awake() {
    if (const SkeletonSkinCombiner* combiner = _skinCombiner.Get()) {
        // Combine returns a skin even when names or skeleton data are missing, so _currentSkin
        // stays null only when there is no combiner.
        _currentSkin = combiner->Combine(_combinedSkinName, _combinedSkin);
    } else {
        Engine::Log::Error("[SkeletonCombinedSkinSetter] No skin combiner to build \"" + _combinedSkinName + "\" with.", this);
    }
}

void SkeletonCombinedSkinSetter::SetSkin() {
    // The pointer is shared, not used up, so the skin can be worn repeatedly. A null skin is
    // passed on as well; SkeletonSkinSetter answers it with a warning and keeps the current skin.
    if (ISkinSetter* setter = _skinSetter.Get()) setter->SetSkin(_currentSkin);
}

}  // namespace Curova::SkeletonModule
