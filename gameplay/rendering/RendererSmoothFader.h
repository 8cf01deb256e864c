#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tween/Tweener.h"
#include "gameplay/rendering/FadeData.h"
#include "gameplay/rendering/IFadeBehaviour.h"
#include "gameplay/rendering/IRendererAlphaChannel.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace RenderingModule::Faders {

// Tweens the alpha of _alphaChannel from where it is to _fadeData's MaxValue (FadeIn, raising
// _fadedIn at the end) or MinValue (FadeOut, raising _fadedOut) over its Duration, with the tween
// engine's default ease. A new fade or EndFade kills the running one without its event, so the
// latest request wins. Without a channel or data a fade logs an error and does nothing.
class RendererSmoothFader : public Engine::Behaviour,
                            public CoreFramework::RenderingModule::Faders::IFadeBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<RendererSmoothFader>& t);

    void FadeIn() override;
    void FadeOut() override;
    // Leaves the alpha where it is; raises nothing.
    void EndFade() override { _fadeTween.Kill(); }

private:
    void Fade(float endValue, float duration, const Engine::Event<>& completed);

    Engine::Ref<CoreFramework::RenderingModule::Faders::IRendererAlphaChannel> _alphaChannel;
    Engine::Ref<ScriptableObjects::FadeData> _fadeData;
    Engine::Event<> _fadedIn;
    Engine::Event<> _fadedOut;
    Engine::Tween::Tweener _fadeTween;
};

}  // namespace RenderingModule::Faders
