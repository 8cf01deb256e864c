/*
 * Shows a small addition as a gate and opens the store page only after the right answer. A rating
 * request from the controller starts one flow, which shows the gate, waits for an answer and hides
 * it again. Button taps reach that flow through _isPassed and _isWaitingForAnswer, which it polls
 * each frame. Show and hide share one tween sequence, and each kills the other's before building
 * its own. A new request cancels the flow before it.
 */
#include "parents/rate/StandartRateUsGate.h"

#include <string>

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/delegates/Listener.h"
#include "engine/platform/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "parents/rate/IRateConfiguration.h"
#include "parents/rate/RateUs.h"
#include "parents/screens/CanvasGroupFade.h"
#include "utils/extensions/ListExtensions.h"

namespace Curova::Rate {
namespace {
constexpr float kFadeDuration = 0.2f;
constexpr int kMinSum = 10;
constexpr int kMaxSum = 29;
// Twice this value must not exceed kMinSum, or the smallest sum would leave no valid left operand.
constexpr int kMinOperand = 5;
constexpr int kDrawBatch = 100;

// A number from the sums' range other than `correct`.
int DrawWrongAnswer(int correct) {
    // Draws again until the value differs; 19 of the 20 numbers from 10 to 29 qualify, so this
    // ends quickly.
    for (;;) {
        for (int i = 0; i < kDrawBatch; ++i) {
            const int value = Engine::Random::Range(kMinSum, kMaxSum + 1);
            if (value != correct) return value;
        }
    }
}
}  // namespace

// The names are the keys that scene data uses, such as "_closeButtons", so renaming one
// disconnects existing scenes.
void StandartRateUsGate::Reflect(Engine::TypeBuilder<StandartRateUsGate>& t) {
    t.Field("_fadeGroup", &StandartRateUsGate::_fadeGroup)
        .Field("_parentalGatePanel", &StandartRateUsGate::_parentalGatePanel)
        .Field("_equationText", &StandartRateUsGate::_equationText)
        .Field("_closeButtons", &StandartRateUsGate::_closeButtons)
        .Field("_answerButtons", &StandartRateUsGate::_answerButtons)
        .Field("_hidePosition", &StandartRateUsGate::_hidePosition)
        .Field("_showPosition", &StandartRateUsGate::_showPosition)
        .Field("_showDuration", &StandartRateUsGate::_showDuration)
        .Field("_hideDuration", &StandartRateUsGate::_hideDuration);
}

std::function<Engine::Async::Task<bool>()>& StandartRateUsGate::ShowPlaxiRate() {
    static std::function<Engine::Async::Task<bool>()> hook;
    return hook;
}

// Leaves the gate hidden: transparent, letting clicks through, its panel inactive at the hide
// position. OnAwakened comes last, so a subclass finds all of this done.
void StandartRateUsGate::Awake() {
    if (RateUs* rateUs = RateUs::Instance()) {
        rateUs->ShowCustomRatePopup().Add(this, &StandartRateUsGate::ShowCustomRate);
    } else {
        Engine::Log::Warning("[StandartRateUsGate] No rate-us controller in the loaded scenes", this);
    }
    _token = Engine::Async::GetDestroyCancellationToken(*this);
    if (Engine::UI::CanvasGroup* fade = _fadeGroup.Get()) {
        fade->SetBlocksRaycasts(false);
        fade->SetAlpha(0);
    }
    if (Engine::RectTransform* panel = _parentalGatePanel.Get()) {
        panel->gameObject().SetActive(false);
        panel->SetAnchoredPosition({_hidePosition.x, _hidePosition.y});
    }
    // Close buttons keep their listener for the gate's whole life, unlike the answer buttons,
    // which are bound anew at each show.
    for (const Engine::Ref<Engine::UI::Button>& button : _closeButtons) {
        if (button) button->onClick().AddListener(this, &StandartRateUsGate::CloseTapped);
    }
    OnAwakened();
}

void StandartRateUsGate::OnDestroy() {
    for (const Engine::Ref<Engine::UI::Button>& button : _closeButtons) {
        if (button) button->onClick().RemoveListener(this, &StandartRateUsGate::CloseTapped);
    }
    for (const Engine::Ref<Engine::UI::Button>& button : _answerButtons) {
        // The answer listeners are lambdas and cannot be named for removal as the close handler
        // can, so the buttons are cleared entirely.
        if (button) button->onClick().RemoveAllListeners();
    }
    if (RateUs* rateUs = RateUs::Instance()) rateUs->ShowCustomRatePopup().Remove(this, &StandartRateUsGate::ShowCustomRate);
    OnDestroyed();
}

// Hides without giving an answer. If none was given before, _isPassed stays -1, the store is not
// opened, and the flow keeps waiting until the next request or the gate's destruction cancels it.
void StandartRateUsGate::CloseTapped() {
    HideAsync(_token).Forget();
}

void StandartRateUsGate::ShowCustomRate() {
    // Two live flows would both read the same _isPassed, and one right answer would open the store
    // twice, so the earlier flow is cancelled first.
    if (_showRateCts) {
        _showRateCts->Cancel();
        _showRateCts->Dispose();
        _showRateCts.reset();
    }
    // Linked to the destroy token, so the flow ends with the gate as well as with the next
    // request.
    _showRateCts = Engine::Async::CancellationTokenSource::CreateLinkedTokenSource({_token});
    RunRateFlowAsync(_showRateCts->token()).Forget();
}

// A cancelled wait for the answer throws out of here, so an abandoned flow neither opens the store
// nor hides the gate that a newer flow is showing.
Engine::Async::Task<> StandartRateUsGate::RunRateFlowAsync(Engine::Async::CancellationToken token) {
    co_await ShowAsync(token);
    const bool passed = co_await IsPassedAsync(token);
    if (passed) {
        // Without a controller or its configuration the right answer just closes the gate.
        if (RateUs* rateUs = RateUs::Instance(); rateUs != nullptr && rateUs->Configuration() != nullptr) {
            Engine::Application::OpenURL(rateUs->Configuration()->StoreUrl());
        }
    }
    co_await HideAsync(token);
}

Engine::Async::Task<> StandartRateUsGate::ShowAsync(Engine::Async::CancellationToken token) {
    // -1 means no answer yet, 0 a wrong one and 1 the right one. Without this reset the last
    // show's answer would end the new wait at once.
    _isPassed = -1;
    if (_fadeGroup) _fadeGroup->SetBlocksRaycasts(true);
    CreateTask();
    // A hide still running would otherwise reach its callbacks and switch off the panel that is
    // being shown.
    _sequence.Kill();
    _sequence = Engine::Tween::NewSequence();
    if (Engine::RectTransform* panel = _parentalGatePanel.Get()) {
        panel->gameObject().SetActive(true);
        // The parts run one after the other: the panel starts to move after the 0.2 second fade.
        _sequence.Append(FadeGroup(1, kFadeDuration))
            .Append(Engine::Tween::LocalMove(*panel, _showPosition, _showDuration));
    }
    co_await Engine::Tween::WaitForEnd(_sequence, std::move(token), Engine::Tween::CancelMode::KillAtOnce);
}

Engine::Async::Task<> StandartRateUsGate::HideAsync(Engine::Async::CancellationToken token) {
    // From here on CheckAnswer drops taps, so an answer cannot arrive while the gate is closing.
    _isWaitingForAnswer = false;
    _sequence.Kill();
    _sequence = Engine::Tween::NewSequence();
    if (Engine::RectTransform* panel = _parentalGatePanel.Get()) {
        // The callbacks hold references instead of raw pointers and test them when they run, since
        // the objects may be destroyed before the tween ends.
        Engine::Ref<Engine::RectTransform> panelRef = _parentalGatePanel;
        Engine::Ref<Engine::UI::CanvasGroup> fade = _fadeGroup;
        _sequence.Append(FadeGroup(0, kFadeDuration))
            .Append(Engine::Tween::LocalMove(*panel, _hidePosition, _hideDuration))
            .AppendCallback([panelRef] {
                if (panelRef) panelRef->gameObject().SetActive(false);
            })
            .AppendCallback([fade] {
                if (fade) fade->SetBlocksRaycasts(false);
            });
    }
    co_await Engine::Tween::WaitForEnd(_sequence, std::move(token), Engine::Tween::CancelMode::KillAtOnce);
}

// Answers count only while this waits. The flag is also cleared when the token is cancelled, and
// the exception is passed on to end the flow.
Engine::Async::Task<bool> StandartRateUsGate::IsPassedAsync(Engine::Async::CancellationToken token) {
    _isWaitingForAnswer = true;
    try {
        while (_isPassed < 0) co_await Engine::Async::NextFrame(token);
    } catch (...) {
        _isWaitingForAnswer = false;
        throw;
    }
    _isWaitingForAnswer = false;
    co_return _isPassed == 1;
}

Engine::Tween::Tweener StandartRateUsGate::FadeGroup(float to, float duration) {
    Engine::UI::CanvasGroup* fade = _fadeGroup.Get();
    // A pause of the same length keeps the panel's move at the same moment when there is no group
    // to fade.
    if (fade == nullptr) return Engine::Tween::NewSequence().AppendInterval(duration);
    // Takes effect when the tween is built, not when it plays, so a gate being hidden lets clicks
    // through before its fade begins.
    fade->SetBlocksRaycasts(to > 0);
    return Molarix::UI::FadeAlpha(*fade, to, duration);
}

void StandartRateUsGate::CreateTask() {
    const int sum = Engine::Random::Range(kMinSum, kMaxSum + 1);
    // Keeps both operands at 5 or more: a sum of 10 allows only 5+5, and a sum of 29 allows a left
    // operand from 5 to 24.
    const int left = Engine::Random::Range(kMinOperand, sum - kMinOperand + 1);
    _correctAnswer = sum;
    SetEquation(left, sum - left);
    const int incorrect1 = DrawWrongAnswer(_correctAnswer);
    const int incorrect2 = DrawWrongAnswer(_correctAnswer);
    SetAnswers(sum, incorrect1, incorrect2);
}

void StandartRateUsGate::SetEquation(int leftOperand, int rightOperand) {
    if (_equationText) _equationText->SetText(std::to_string(leftOperand) + "+" + std::to_string(rightOperand) + "=");
}

void StandartRateUsGate::SetAnswers(int correct, int incorrect1, int incorrect2) {
    // The buttons are shuffled, not the numbers, so the right answer goes to whichever button
    // comes first. This reorders the member list itself, so nothing may rely on its order.
    Utils::Extensions::ListExtensions::Shuffle(_answerButtons);
    const int numbers[] = {correct, incorrect1, incorrect2};
    // Fewer than three buttons are accepted; the right answer is handed out first, so a single
    // button still gets it.
    for (std::size_t i = 0; i < _answerButtons.size() && i < 3; ++i) {
        if (Engine::UI::Button* button = _answerButtons[i].Get()) BindAnswer(*button, numbers[i]);
    }
}

void StandartRateUsGate::BindAnswer(Engine::UI::Button& button, int number) {
    // Without this a button would also submit its number from the previous show.
    button.onClick().RemoveAllListeners();
    button.onClick().AddListener(Engine::Listener<>::Of([this, number] { CheckAnswer(number); }));
    if (auto* label = button.GetComponentInChildren<Engine::UI::Text>(true)) label->SetText(std::to_string(number));
}

void StandartRateUsGate::CheckAnswer(int answer) {
    // Only the first answer counts, and taps before the show has ended are ignored. With 21
    // correct, a tap on 21 stores 1 and a tap on 18 stores 0.
    if (!_isWaitingForAnswer || _isPassed >= 0) return;
    _isPassed = answer == _correctAnswer ? 1 : 0;
}

}  // namespace Curova::Rate
