/*
 * Shows and hides the connection popup with one tween sequence, in which the fade comes first and
 * the slide second. ShowAsync and HideAsync both kill and replace the shared `_sequence`, so the
 * latest call takes over from the current alpha and position. A show's caller may stop waiting
 * early without stopping the animation. The close buttons start a hide under the popup's own
 * destroy token, which Awake must have stored first.
 */
#include "parents/popups/ConnectionErrorPopup.h"

#include "engine/async/DestroyToken.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAny.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/delegates/Listener.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "parents/screens/CanvasGroupFade.h"

namespace Molarix::UI {
namespace {
// With the default 0.3 s slide, a whole show or hide takes 0.2 + 0.3 = 0.5 s.
constexpr float kFadeDuration = 0.2f;

// Ends when the animation ends or, normally, when the caller's token is cancelled.
Engine::Async::Task<> AwaitForCaller(Engine::Async::Task<> animation, Engine::Async::CancellationToken callerToken) {
    // A default token can never be cancelled, so there is nothing to race against.
    if (!callerToken.CanBeCanceled()) {
        co_await animation;
        co_return;
    }
    Engine::Async::TaskCompletionSource<> callerGone;
    // Cancellation is turned into an ordinary result, so the caller's wait ends without an error.
    Engine::Async::CancellationTokenRegistration registration =
        callerToken.Register([callerGone]() mutable { callerGone.TrySetResult(); });
    // WhenAny does not stop the task that loses, so the animation carries on after the caller has
    // gone.
    co_await Engine::Async::WhenAny(animation, callerGone.task());
    // If the animation won, the callback is still attached to the caller's token, which may live
    // much longer.
    registration.Dispose();
}
}  // namespace

void ConnectionErrorPopup::Reflect(Engine::TypeBuilder<ConnectionErrorPopup>& t) {
    t.Base<Curova::Shell::IConnectionErrorPopup>()
        .Field("_fade", &ConnectionErrorPopup::_fade)
        .Field("_content", &ConnectionErrorPopup::_content)
        .Field("_closeButtons", &ConnectionErrorPopup::_closeButtons)
        .Field("_hidePosition", &ConnectionErrorPopup::_hidePosition)
        .Field("_showPosition", &ConnectionErrorPopup::_showPosition)
        .Field("_showDuration", &ConnectionErrorPopup::_showDuration)
        .Field("_hideDuration", &ConnectionErrorPopup::_hideDuration);
}

void ConnectionErrorPopup::Awake() {
    _cancellationToken = Engine::Async::GetDestroyCancellationToken(*this);
    if (Engine::UI::CanvasGroup* fade = _fade.Get()) {
        fade->SetBlocksRaycasts(false);
        fade->SetAlpha(0);
    }
    if (Engine::RectTransform* content = _content.Get()) {
        content->gameObject().SetActive(false);
        content->SetAnchoredPosition({_hidePosition.x, _hidePosition.y});
    }
    for (const Engine::Ref<Engine::UI::Button>& button : _closeButtons) {
        if (button) button->onClick().AddListener(this, &ConnectionErrorPopup::CloseTapped);
    }
}

void ConnectionErrorPopup::OnDestroy() {
    for (const Engine::Ref<Engine::UI::Button>& button : _closeButtons) {
        // Must name the same object and method as Awake did for the listener to be found.
        if (button) button->onClick().RemoveListener(this, &ConnectionErrorPopup::CloseTapped);
    }
}

void ConnectionErrorPopup::CloseTapped() {
    HideAsync(_cancellationToken).Forget();
}

Engine::Async::Task<> ConnectionErrorPopup::ShowAsync(Engine::Async::CancellationToken token) {
    if (_fade) _fade->SetBlocksRaycasts(true);
    // Ends the wait of an earlier call on the old sequence as well as its animation.
    _sequence.Kill();
    _sequence = Engine::Tween::NewSequence();
    if (Engine::RectTransform* content = _content.Get()) {
        content->gameObject().SetActive(true);
        // Appended steps play one after another: the fade from 0 to 0.2 s, then the slide until
        // 0.5 s.
        AppendFade(1);
        _sequence.Append(Engine::Tween::LocalMove(*content, _showPosition, _showDuration));
    }
    // Waits under the popup's token. With the caller's token, KillAtOnce would stop the show
    // halfway when the caller went away.
    Engine::Async::Task<> animation =
        Engine::Tween::WaitForEnd(_sequence, _cancellationToken, Engine::Tween::CancelMode::KillAtOnce);
    co_await AwaitForCaller(std::move(animation), std::move(token));
}

Engine::Async::Task<> ConnectionErrorPopup::HideAsync(Engine::Async::CancellationToken token) {
    _sequence.Kill();
    _sequence = Engine::Tween::NewSequence();
    if (Engine::RectTransform* content = _content.Get()) {
        // The callbacks get their own references instead of `this`, and check them when they run,
        // as the targets may be gone.
        Engine::Ref<Engine::RectTransform> panel = _content;
        Engine::Ref<Engine::UI::CanvasGroup> fade = _fade;
        // Stops the group taking taps as soon as the hide starts, before the panel has left.
        AppendFade(0);
        // The callbacks run once the slide has ended. As parts of the sequence they are dropped if
        // a new show kills it, so they cannot switch off a panel that is being shown again.
        _sequence.Append(Engine::Tween::LocalMove(*content, _hidePosition, _hideDuration))
            .AppendCallback([panel] {
                if (panel) panel->gameObject().SetActive(false);
            })
            .AppendCallback([fade] {
                if (fade) fade->SetBlocksRaycasts(false);
            });
    }
    co_await Engine::Tween::WaitForEnd(_sequence, std::move(token), Engine::Tween::CancelMode::KillAtOnce);
}

void ConnectionErrorPopup::AppendFade(float to) {
    Engine::UI::CanvasGroup* fade = _fade.Get();
    if (fade == nullptr) {
        // A pause of the same length keeps the slide starting at 0.2 s when there is no group to
        // fade.
        _sequence.AppendInterval(kFadeDuration);
        return;
    }
    // Takes effect while the sequence is being built, not when the fade is played.
    fade->SetBlocksRaycasts(to > 0);
    _sequence.Append(FadeAlpha(*fade, to, kFadeDuration));
}

}  // namespace Molarix::UI
