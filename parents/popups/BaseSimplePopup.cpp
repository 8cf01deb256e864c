/*
 * Runs a popup's slide and fade from coroutines that Show and Hide start without waiting. Each
 * direction calls its start hook, switches tap blocking at once, starts the fade and then awaits
 * only the slide. Both directions share the two tweener members, so a new call kills what the
 * previous one left running.
 */
#include "parents/popups/BaseSimplePopup.h"

#include "engine/async/DestroyToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/CanvasGroup.h"
#include "parents/screens/CanvasGroupFade.h"

namespace Molarix::UI {
namespace {
// Only the slide is delayed. With the default duration it ends at 0.1 + 0.3 = 0.4 s, after the
// fade's end at 0.3 s.
constexpr float kSlideDelay = 0.1f;
}

void BaseSimplePopup::Reflect(Engine::TypeBuilder<BaseSimplePopup>& t) {
    t.Field("_content", &BaseSimplePopup::_content)
        .Field("_fadeScreen", &BaseSimplePopup::_fadeScreen)
        .Field("_hidePosition", &BaseSimplePopup::_hidePosition)
        .Field("_showPosition", &BaseSimplePopup::_showPosition)
        .Field("_showDuration", &BaseSimplePopup::_showDuration)
        .Field("_hideDuration", &BaseSimplePopup::_hideDuration);
}

void BaseSimplePopup::Awake() {
    // Sets the start of the first slide in. The panel's active state stays as it was loaded.
    if (_content) _content->SetLocalPosition(_hidePosition);
    if (Engine::UI::CanvasGroup* fade = _fadeScreen.Get()) {
        fade->SetAlpha(0);
        fade->SetBlocksRaycasts(false);
    }
    // Called last, so a subclass's hook finds the popup already in its hidden state.
    OnAwakened();
}

void BaseSimplePopup::OnDestroy() {
    OnDestroyed();
}

void BaseSimplePopup::Show() {
    ShowAsync().Forget();
}

void BaseSimplePopup::Hide() {
    HideAsync().Forget();
}

Engine::Async::Task<> BaseSimplePopup::ShowAsync() {
    OnShowStart();
    if (_content) _content->gameObject().SetActive(true);
    if (_fadeScreen) _fadeScreen->SetBlocksRaycasts(true);
    Fade(1, _showDuration);
    // The wait also ends when a later call kills this slide, so OnShowEnd does not prove that the
    // panel arrived.
    co_await Engine::Tween::WaitForEnd(Slide(_showPosition, _showDuration),
                                       Engine::Async::GetDestroyCancellationToken(*this),
                                       Engine::Tween::CancelMode::KillAtOnce);
    OnShowEnd();
}

Engine::Async::Task<> BaseSimplePopup::HideAsync() {
    OnHideStart();
    if (_fadeScreen) _fadeScreen->SetBlocksRaycasts(false);
    Fade(0, _hideDuration);
    Engine::Tween::Tweener slide = Slide(_hidePosition, _hideDuration);
    // The panel is deactivated on completion and not after the await, because the code there also
    // runs when a Show kills this slide, and would then switch off the panel just activated. The
    // callback holds its own reference and checks it, as the panel may be gone by then.
    slide.OnComplete([content = _content] {
        if (content) content->gameObject().SetActive(false);
    });
    co_await Engine::Tween::WaitForEnd(slide, Engine::Async::GetDestroyCancellationToken(*this),
                                       Engine::Tween::CancelMode::KillAtOnce);
    OnHideEnd();
}

void BaseSimplePopup::Fade(float to, float duration) {
    // Two live fades would both write the alpha, so the old one goes first.
    _fadeTweener.Kill();
    Engine::UI::CanvasGroup* fade = _fadeScreen.Get();
    if (fade == nullptr) return;
    _fadeTweener = FadeAlpha(*fade, to, duration);
}

Engine::Tween::Tweener BaseSimplePopup::Slide(Engine::Vector3 to, float duration) {
    // Killing the running slide ends the wait of the call that started it. That call's end hook
    // therefore runs after the new call's start hook.
    _moveTweener.Kill();
    if (Engine::RectTransform* content = _content.Get()) {
        _moveTweener = Engine::Tween::LocalMove(*content, to, duration).SetDelay(kSlideDelay);
    } else {
        _moveTweener = {};
    }
    return _moveTweener;
}

}  // namespace Molarix::UI
