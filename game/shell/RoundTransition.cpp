/*
 * Drives a full-screen mask effect by tweening one float on a private copy of the transition
 * material. Awake resolves the shader property ids, Start builds the copy and puts the image in
 * its hidden state, and Show and Hide then run tweens through AnimateMask. A non-null _material is
 * the sign that setup succeeded, and Show and Hide do nothing without it.
 */
#include "game/shell/RoundTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/shell/RoundTransitionData.h"

namespace Curova::Transitions {

void RoundTransition::Reflect(Engine::TypeBuilder<RoundTransition>& t) {
    t.Field("_transitionData", &RoundTransition::_transitionData)
        .Field("_content", &RoundTransition::_content)
        .Field("_transitionImage", &RoundTransition::_transitionImage)
        .Field("_onShowed", &RoundTransition::_onShowed)
        .Field("_onHided", &RoundTransition::_onHided)
        .Method("Show", &RoundTransition::Show)
        .Method("Hide", &RoundTransition::Hide)
        .Method("SetTransitionImageState", &RoundTransition::SetTransitionImageState);
}

// Starts before the scene's other components, so that their Start may already show or hide it.
RoundTransition::RoundTransition() {
    SetExecutionOrder(-100);
}
// Defaulted here, where Material is a complete type, because the unique_ptr member must be able to
// delete it.
RoundTransition::~RoundTransition() = default;

void RoundTransition::Awake() {
    if (!_transitionData) {
        Engine::Log::Error("[RoundTransition] No transition data: the transition stays hidden", this);
        return;
    }
    _maskValue = Engine::Shader::PropertyToID(_transitionData->MaskValueProperty());
    _maskSpread = Engine::Shader::PropertyToID(_transitionData->MaskSpreadProperty());
    _maskTex = Engine::Shader::PropertyToID(_transitionData->MaskTexProperty());
    _transitionColor = Engine::Shader::PropertyToID(_transitionData->TransitionColorProperty());
}

void RoundTransition::Start() {
    if (!_transitionData || _transitionData->TransitionMaterial() == nullptr || !_transitionImage) {
        // Missing data was already reported by Awake, so only a missing material or image is
        // logged here.
        if (_transitionData) {
            Engine::Log::Error(
                "[RoundTransition] The transition needs a material and an image: it stays hidden", this);
        }
        return;
    }
    // The animation writes to the material, so it works on a copy and leaves the shared asset
    // unchanged.
    _material = Engine::Material::Copy(*_transitionData->TransitionMaterial());
    _transitionImage->SetMaterial(_material.get());
    // Disabled before the content is activated, so that the cover does not appear with it.
    _transitionImage->SetEnabled(false);
    if (_content) _content->SetActive(true);
    _material->SetFloat(_maskValue, _transitionData->MaskMinMaxValue().x);
    _material->SetFloat(_maskSpread, _transitionData->MaskSpread());
    _material->SetTexture(_maskTex, _transitionData->MaskTexture());
    _material->SetColor(_transitionColor, _transitionData->TransitionColor());
}

void RoundTransition::OnDestroy() {
    // Killed first, because the tween's callbacks dereference _material, which is freed below.
    _effectAnimationTween.Kill();
    // The image may outlive this component, so it must let go of the copy before the copy is
    // freed. A material that someone else has set in the meantime is left alone.
    if (_transitionImage && _transitionImage->material() == _material.get())
        _transitionImage->SetMaterial(nullptr);
    _material.reset();
}

void RoundTransition::Show() {
    if (!_material) return;
    SetTransitionImageState(true);
    AnimateMask(_transitionData->MaskMinMaxValue().y, _transitionData->ShowEaseType(),
                [this] { _onShowed.Invoke(); });
}

void RoundTransition::Hide() {
    if (!_material) return;
    // The image stays enabled until the mask has closed, as the effect is drawn on it. A Show that
    // interrupts this tween also drops the callback, so the image is not switched off under the
    // new show.
    AnimateMask(_transitionData->MaskMinMaxValue().x, _transitionData->HideEaseType(), [this] {
        SetTransitionImageState(false);
        _onHided.Invoke();
    });
}

void RoundTransition::SetTransitionImageState(bool enabled) {
    if (_transitionImage) _transitionImage->SetEnabled(enabled);
}

void RoundTransition::AnimateMask(float target, Engine::Tween::Ease ease, std::function<void()> onComplete) {
    // Two tweens writing the same mask value would fight, so the old one goes first, along with
    // its completion.
    _effectAnimationTween.Kill();
    // The start is read from the material, not assumed. With a range of 0 to 2 and a duration of
    // one second, a show stopped at 1 is followed by a hide from 1 to 0 that still takes the full
    // second.
    _effectAnimationTween = Engine::Tween::To([this] { return _material->GetFloat(_maskValue); },
                                              [this](float value) { _material->SetFloat(_maskValue, value); },
                                              target, _transitionData->EffectDuration())
                                .SetEase(ease)
                                .SetTarget(*this)
                                .OnComplete(std::move(onComplete));
}

}  // namespace Curova::Transitions
