/*
 * Runs a screen's show and hide as coroutines: each raises its opening events, starts a fade it
 * does not wait for, then awaits the slide and raises its closing events. Two stored tweeners, one
 * for the fade and one for the slide, are the shared state through which a newer call takes over
 * from an older one. Both members and events are used after the await, so the screen has to
 * outlive its running sequence.
 */
#include "parents/screens/BaseScreen.h"

#include "engine/async/DestroyToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/CanvasGroup.h"
#include "parents/screens/CanvasGroupFade.h"

namespace Molarix::UI {
namespace {
constexpr float kSlideDelay = 0.1f;
}

void BaseScreen::Reflect(Engine::TypeBuilder<BaseScreen>& t) {
    t.Field("_content", &BaseScreen::_content)
        .Field("_fadeScreen", &BaseScreen::_fadeScreen)
        .Field("_hidePosition", &BaseScreen::_hidePosition)
        .Field("_showPosition", &BaseScreen::_showPosition)
        .Field("_showDuration", &BaseScreen::_showDuration)
        .Field("_hideDuration", &BaseScreen::_hideDuration)
        .Method("Hide", &BaseScreen::Hide)
        .Method("HideInstant", &BaseScreen::HideInstant);
}

void BaseScreen::Awake() {
    if (_content) {
        _content->SetLocalPosition(_hidePosition);
    } else {
        Engine::Log::Error("[BaseScreen] No _content set: the screen cannot slide", this);
    }
    if (Engine::UI::CanvasGroup* fade = _fadeScreen.Get()) {
        fade->gameObject().SetActive(true);
        fade->SetAlpha(0);
    }
    Awakened();
}

Engine::Async::Task<> BaseScreen::ShowAsync(Engine::Async::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    OnStartedToShow();
    _startedToShow.Invoke();
    if (_content) _content->gameObject().SetActive(true);
    SetBlocksInput(true);
    // Not awaited and not tied to the token, so a cancel that stops the slide lets the fade
    // finish.
    FadeScreen(1, _showDuration);
    co_await MoveContentAsync(_showPosition, _showDuration, token, {});
    _shown.Invoke();
    OnShowed();
}

Engine::Async::Task<> BaseScreen::HideAsync(Engine::Async::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    _startedToHide.Invoke();
    OnHide();
    FadeScreen(0, _hideDuration);
    Engine::Ref<Engine::RectTransform> content = _content;
    // Deactivation hangs on the slide's completion and not on the code after the await, which also
    // runs when the slide is killed. Otherwise a show that interrupts a hide would see its content
    // switched off. The callback holds its own reference and checks it, since the content may be
    // gone by then.
    co_await MoveContentAsync(_hidePosition, _hideDuration, token, [content] {
        if (content) content->gameObject().SetActive(false);
    });
    SetBlocksInput(false);
    _hidden.Invoke();
    OnHidden();
}

void BaseScreen::Hide() {
    HideAsync(Engine::Async::GetDestroyCancellationToken(*this)).Forget();
}

void BaseScreen::HideInstant() {
    if (_content) _content->SetLocalPosition(_hidePosition);
    FadeScreen(0, 0);
    if (_content) _content->gameObject().SetActive(false);
    SetBlocksInput(false);
}

void BaseScreen::FadeScreen(float to, float duration) {
    Engine::UI::CanvasGroup* fade = _fadeScreen.Get();
    if (fade == nullptr) return;
    // Two fades running at once would both write the alpha.
    _fadeTweener.Kill();
    _fadeTweener = FadeAlpha(*fade, to, duration);
}

Engine::Async::Task<> BaseScreen::MoveContentAsync(Engine::Vector3 toPosition, float moveDuration,
                                                   Engine::Async::CancellationToken token,
                                                   std::function<void()> onComplete) {
    // This kill resumes the older call, so its closing steps come after the newer call's opening
    // steps, SetBlocksInput included.
    _moveTweener.Kill();
    Engine::RectTransform* content = _content.Get();
    // Without content there is nothing to wait for: the caller goes straight on to its closing
    // events, and onComplete is not run.
    if (content == nullptr) co_return;
    Engine::Tween::Tweener move = Engine::Tween::LocalMove(*content, toPosition, moveDuration);
    if (moveDuration > 0) move.SetDelay(kSlideDelay);
    if (onComplete) move.OnComplete(std::move(onComplete));
    // Stored before the wait, so that a later call can find and kill this slide.
    _moveTweener = move;
    co_await Engine::Tween::WaitForEnd(move, std::move(token), Engine::Tween::CancelMode::KillAtNextUpdate);
}

void BaseScreen::SetBlocksInput(bool blocks) {
    if (Engine::UI::CanvasGroup* fade = _fadeScreen.Get()) fade->SetBlocksRaycasts(blocks);
}

}  // namespace Molarix::UI
