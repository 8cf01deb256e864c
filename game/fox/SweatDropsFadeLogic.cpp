/*
 * Fades a list of sprite renderers through one tween sequence, and can also set their alpha back
 * at once. FadeDropsOut goes through FadeDrops with a target of 0, so both share _fadeSequence and
 * replace each other's fade. ResetToDefault writes to the renderers directly and leaves the
 * sequence alone.
 */
#include "game/fox/SweatDropsFadeLogic.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"

namespace Curova::CabinetFox {

void SweatDropsFadeLogic::Reflect(Engine::TypeBuilder<SweatDropsFadeLogic>& t) {
    t.Field("_fadeOutDuration", &SweatDropsFadeLogic::_fadeOutDuration)
        .Field("_dropRenderers", &SweatDropsFadeLogic::_dropRenderers)
        .Field("_ease", &SweatDropsFadeLogic::_ease)
        .Field("_defaultAlpha", &SweatDropsFadeLogic::_defaultAlpha)
        .Method("FadeDropsOut", &SweatDropsFadeLogic::FadeDropsOut)
        .Method("FadeDrops", &SweatDropsFadeLogic::FadeDrops)
        .Method("ResetToDefault", &SweatDropsFadeLogic::ResetToDefault)
        .Method("EnableDrops", &SweatDropsFadeLogic::EnableDrops)
        .Method("DisableDrops", &SweatDropsFadeLogic::DisableDrops);
}

// The sequence belongs to this component, so it dies with it.
void SweatDropsFadeLogic::FadeDrops(float to, float duration) {
    _fadeSequence.Kill();
    _fadeSequence = Engine::Tween::NewSequence();
    for (const auto& drop : _dropRenderers) {
        if (auto* renderer = drop.Get()) {
            // Inserting at time 0 makes the tweens run side by side: three drops at 3.6 seconds
            // take 3.6 in all, not 10.8.
            _fadeSequence.Insert(0, Engine::Tween::Fade(*renderer, to, duration).SetEase(_ease));
        }
    }
    _fadeSequence.SetTarget(*this);
}

void SweatDropsFadeLogic::ResetToDefault() {
    for (const auto& drop : _dropRenderers) {
        if (auto* renderer = drop.Get()) {
            // The colour is read, changed in its alpha and written back, so each drop keeps its
            // own tint.
            Engine::Color color = renderer->color();
            color.a = _defaultAlpha;
            renderer->SetColor(color);
        }
    }
}

void SweatDropsFadeLogic::EnableDrops() { gameObject().SetActive(true); }

void SweatDropsFadeLogic::DisableDrops() { gameObject().SetActive(false); }

}  // namespace Curova::CabinetFox
