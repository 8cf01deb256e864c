/*
 * Runs one alpha fade at a time through a tween. FadeIn and FadeOut take the end value and
 * duration from the fade data and pass them to Fade with the event to raise. Fade replaces the
 * tween held in _fadeTween, which then writes its values to the alpha channel.
 */
#include "gameplay/rendering/RendererSmoothFader.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/Tween.h"

namespace RenderingModule::Faders {

void RendererSmoothFader::Reflect(Engine::TypeBuilder<RendererSmoothFader>& t) {
    t.Field("_alphaChannel", &RendererSmoothFader::_alphaChannel)
        .Field("_fadeData", &RendererSmoothFader::_fadeData)
        .Field("_fadedIn", &RendererSmoothFader::_fadedIn)
        .Field("_fadedOut", &RendererSmoothFader::_fadedOut)
        .Method("FadeIn", &RendererSmoothFader::FadeIn)
        .Method("FadeOut", &RendererSmoothFader::FadeOut)
        .Method("EndFade", &RendererSmoothFader::EndFade);
}

void RendererSmoothFader::FadeIn() {
    if (const ScriptableObjects::FadeData* data = _fadeData.Get()) {
        Fade(data->MaxValue(), data->Duration(), _fadedIn);
    } else {
        Engine::Log::Error("[RendererSmoothFader] No fade data", this);
    }
}

void RendererSmoothFader::FadeOut() {
    if (const ScriptableObjects::FadeData* data = _fadeData.Get()) {
        Fade(data->MinValue(), data->Duration(), _fadedOut);
    } else {
        Engine::Log::Error("[RendererSmoothFader] No fade data", this);
    }
}

// The tween belongs to this component, so its functions never outlive it.
void RendererSmoothFader::Fade(float endValue, float duration, const Engine::Event<>& completed) {
    // Stops the old tween first, so that two never write to the same channel.
    _fadeTween.Kill();
    CoreFramework::RenderingModule::Faders::IRendererAlphaChannel* channel = _alphaChannel.Get();
    if (channel == nullptr) {
        Engine::Log::Error("[RendererSmoothFader] No alpha channel to fade", this);
        return;
    }
    // Read once, as the fixed start: a fade to 0.2 begun at 0.5 runs from 0.5.
    const float from = channel->GetAlpha();
    // completed is captured by reference, so it must outlive the tween. The callers pass the
    // member events; a temporary would dangle.
    _fadeTween = Engine::Tween::To([from] { return from; },
                                   [this](float value) {
                                       if (auto* target = _alphaChannel.Get()) target->SetAlpha(value);
                                   },
                                   endValue, duration)
                     .SetTarget(*this)
                     .OnComplete([&completed] { completed.Invoke(); });
}

}  // namespace RenderingModule::Faders
