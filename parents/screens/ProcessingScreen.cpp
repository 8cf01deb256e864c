/*
 * Fades a busy overlay in and out and keeps input off while it is up. Show disables the current
 * event system and remembers it; FinishHide enables that same one again and lowers the counter
 * that lets the next Show through. Both fades share one tween slot, so a new fade replaces the
 * running one. Activating the object starts the dots through OnEnable, and deactivating it stops
 * them through OnDisable.
 */
#include "parents/screens/ProcessingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/EventSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "parents/screens/CanvasGroupFade.h"

namespace Molarix::UI {
namespace {
constexpr float kShowFade = 0.25f;
// A fade below this alpha ends a hide.
constexpr float kHiddenAlpha = 0.1f;
constexpr float kDotStagger = 1.f / 3.f;
}  // namespace

void ProcessingScreen::Reflect(Engine::TypeBuilder<ProcessingScreen>& t) {
    t.Field("dots", &ProcessingScreen::dots)
        .Field("fadeGroup", &ProcessingScreen::fadeGroup)
        .Field("onShow", &ProcessingScreen::onShow)
        .Field("onHide", &ProcessingScreen::onHide);
}

void ProcessingScreen::Show(std::function<void()> onComplete) {
    // The counter stays 1 until FinishHide, so a show during a fade-out lands here too: it
    // completes at once and the fade-out runs on to the end.
    if (_visibleCounter >= 1) {
        if (onComplete) onComplete();
        return;
    }
    _visibleCounter = 1;
    if (Engine::EventSystems::EventSystem* dispatcher = Engine::EventSystems::EventSystem::current()) {
        // Kept so that the hide turns on the very system disabled here, whatever current() answers
        // by then.
        _inputDispatcher = dispatcher;
        dispatcher->SetEnabled(false);
    }
    if (Engine::UI::CanvasGroup* group = fadeGroup.Get()) {
        if (!gameObject().activeSelf()) {
            gameObject().SetActive(true);
            group->SetAlpha(0);
        }
        Fade(1, kShowFade, std::move(onComplete));
    } else {
        gameObject().SetActive(true);
        if (onComplete) onComplete();
    }
    // With a fade group this runs as the fade starts, before onComplete; without one, onComplete
    // has already run.
    onShow.Invoke();
}

void ProcessingScreen::Hide(float time) {
    // An overlay that the scene left active has counter 0 but can still be hidden, so both
    // conditions must hold to skip.
    if (_visibleCounter <= 0 && !gameObject().activeInHierarchy()) return;
    if (fadeGroup) {
        if (gameObject().activeSelf()) Fade(0, time, {});
    } else {
        FinishHide();
    }
    onHide.Invoke();
}

// Callers make sure fadeGroup is set, as it is dereferenced here.
void ProcessingScreen::Fade(float to, float duration, std::function<void()> onComplete) {
    _fadeTween.Kill();
    Engine::UI::CanvasGroup* group = fadeGroup.Get();
    _fadeTween = FadeAlpha(*group, to, duration)
                     .OnComplete([this, to, onComplete = std::move(onComplete)] {
                         // This tests the fade's target, not the current alpha: the 0 from Hide
                         // leads to FinishHide, the 1 from Show does not.
                         if (to < kHiddenAlpha) FinishHide();
                         if (onComplete) onComplete();
                     });
}

void ProcessingScreen::FinishHide() {
    gameObject().SetActive(false);
    if (Engine::EventSystems::EventSystem* dispatcher = _inputDispatcher.Get()) dispatcher->SetEnabled(true);
    _inputDispatcher = {};
    if (_visibleCounter > 0) --_visibleCounter;
}

void ProcessingScreen::OnEnable() {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        Engine::UI::Image* dot = dots[i].Get();
        // An empty slot still uses up its index, so the dots after it keep their delays.
        if (dot == nullptr) continue;
        // A killed swing leaves the dot wherever it was, so each enable resets it before the new
        // tweens start.
        dot->transform().SetLocalScale(_initialScale);
        dot->SetColor(_downScaleColor);
        const float delay = static_cast<float>(i) * kDotStagger;
        // One way takes 0.5 s, so a swing from 0.4 to 1.3 and back takes 1 s. The -1 repeats it
        // until OnDisable kills the tween.
        _dotsScale.push_back(Engine::Tween::Scale(dot->transform(), _targetScale, _duration)
                                 .SetDelay(delay)
                                 .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
                                 .SetEase(Engine::Tween::Ease::InOutSine));
        _dotsColor.push_back(Engine::Tween::To([dot] { return dot->color().a; },
                                               [dot](float alpha) {
                                                   Engine::Color color = dot->color();
                                                   color.a = alpha;
                                                   dot->SetColor(color);
                                               },
                                               _upScaleColor, _duration)
                                 .SetTarget(*dot)
                                 .SetDelay(delay)
                                 .SetLoops(-1, Engine::Tween::LoopType::Yoyo)
                                 .SetEase(Engine::Tween::Ease::InOutSine));
    }
}

void ProcessingScreen::OnDestroy() {
    // The fade's completion captures `this`, so it must not run after the component is gone.
    _fadeTween.Kill();
}

void ProcessingScreen::OnDisable() {
    for (Engine::Tween::Tweener& tween : _dotsScale) tween.Kill();
    for (Engine::Tween::Tweener& tween : _dotsColor) tween.Kill();
    _dotsScale.clear();
    _dotsColor.clear();
}

}  // namespace Molarix::UI
