/*
 * Switches the tiger between its paws layer and the "Cabinet" layer by giving them opposite
 * states.
 */
#include "game/common/animators/TigerAnimator.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::AnimatorBehaviours {

void TigerAnimator::Reflect(Engine::TypeBuilder<TigerAnimator>& t) {
    t.Base<HeroAnimator>()
        .Field("_pawsHappyTrigger", &TigerAnimator::_pawsHappyTrigger)
        .Field("_pawsLayerName", &TigerAnimator::_pawsLayerName)
        .Method("PlayPawsHappy", &TigerAnimator::PlayPawsHappy)
        .Method("EnablePawsLayer", &TigerAnimator::EnablePawsLayer);
}

void TigerAnimator::EnablePawsLayer(bool enable) {
    SwitchLayer(_pawsLayerName, enable);
    // Uses the constant, not a configurable field, so renaming that layer in the controller means
    // changing the code too.
    SwitchLayer(CabinetLayer, !enable);
}

}  // namespace Curova::AnimatorBehaviours
