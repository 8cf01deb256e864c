/*
 * Runs the parent gate: asks a sum, checks the tapped answer and reports the result. The show and
 * hide hooks prepare the question and open or close the gate for taps through _isClickToAnswer,
 * the flag WaitForQuizFinish also waits on. A tap goes through CheckAnswer, which records the
 * result in _isPassed, tells the listeners and starts the hide. The question itself lives in
 * _parentGateNumbers, which is empty until the first NewQuestion.
 */
#include "parents/gate/ParentGateScreen.h"

#include <charconv>
#include <string>

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/data/SerializationContext.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/IMonetizationHelper.h"
#include "parents/gate/ParentGateView.h"
#include "services/analytics/IEventService.h"
#include "services/web/plaxi/PlaxiProxy.h"

namespace Molarix::UI {
namespace {

// Accepts a text only if all of it is one number that fits an int: "12" gives 12, while "12a", "
// 12" and an empty text give nothing.
std::optional<int> ParseDecimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || text.empty()) return std::nullopt;
    return value;
}

void SwitchIdleTimerOff(bool off) {
    // Without a current helper the call does nothing, so the gate also works where none is set.
    if (auto* helper = Curova::Shell::CurrentInstance<Curova::Shell::IMonetizationHelper>::Get()) {
        helper->ChangeInterstitialTimerActivity(off);
    }
}

}  // namespace

void ParentGateScreen::Reflect(Engine::TypeBuilder<ParentGateScreen>& t) {
    t.Base<BaseScreen>()
        .Field("_view", &ParentGateScreen::_view)
        .Field("_firstNumberMinValue", &ParentGateScreen::_firstNumberMinValue)
        .Field("_firstNumberMaxValue", &ParentGateScreen::_firstNumberMaxValue)
        .Field("_secondNumberMinValue", &ParentGateScreen::_secondNumberMinValue)
        .Field("_secondNumberMaxValue", &ParentGateScreen::_secondNumberMaxValue)
        .Field("_mayUpdateOnFail", &ParentGateScreen::_mayUpdateOnFail)
        .Method("CheckAnswer", &ParentGateScreen::CheckAnswer)
        .Check([](const ParentGateScreen& self, Engine::ReadContext& context) {
            // Stops here without a view, because the bounds check below needs its number of answer
            // labels.
            if (!self._view) {
                Engine::FieldScope scope(context, "_view");
                return context.Problem("is required: the gate writes its question and answers there");
            }
            for (const auto& problem : ParentGateNumbers::FindBoundsProblems(
                     self._firstNumberMinValue, self._firstNumberMaxValue, self._secondNumberMinValue,
                     self._secondNumberMaxValue, self._view->AnswersAmount())) {
                // The problem carries the name of the field at fault, so the report points at that
                // field and not at the whole screen.
                Engine::FieldScope scope(context, problem.field);
                context.Problem(problem.text);
            }
        });
}

void ParentGateScreen::OnStartedToShow() {
    NewQuestion();
    _failTriesCount = 0;
}

void ParentGateScreen::OnShowed() {
    SwitchIdleTimerOff(true);
    // Taps count only from here on; until the popup is fully shown the flag keeps its earlier
    // value.
    _isClickToAnswer = false;
}

void ParentGateScreen::OnHide() {
    SwitchIdleTimerOff(false);
    // Ends a pending WaitForQuizFinish even when nobody answered. _isPassed is then still false
    // from NewQuestion, so closing the gate does not pass it.
    _isClickToAnswer = true;
}

void ParentGateScreen::NewQuestion() {
    ParentGateView* view = _view.Get();
    if (view == nullptr) {
        Engine::Log::Error("[ParentGateScreen] The view is gone: no question to ask", this);
        return;
    }
    // Built anew for each question, so it uses the current field values. The number of values
    // drawn equals the number of labels, which keeps the index in the loop below within the view's
    // answers.
    _parentGateNumbers.emplace(_firstNumberMinValue, _firstNumberMaxValue, _secondNumberMinValue, _secondNumberMaxValue);
    const std::vector<int> values = _parentGateNumbers->GenerateValues(view->AnswersAmount());
    view->SetQuestionText(_parentGateNumbers->FirstNumber(), _parentGateNumbers->SecondNumber());
    for (std::size_t i = 0; i < values.size(); ++i) view->SetAnswerText(static_cast<int>(i), std::to_string(values[i]));
    _isPassed = false;
}

void ParentGateScreen::CheckAnswer(Engine::UI::Text* textAtButton) {
    // A missing or unreadable text returns before the flag is set, so the gate goes on accepting
    // taps.
    const std::optional<int> answer = textAtButton != nullptr ? ParseDecimal(textAtButton->text()) : std::nullopt;
    if (!answer) {
        Engine::Log::Info("not right text in parent gate answer buttons", this);
        return;
    }
    // Before the first show there is no question to answer.
    if (_isClickToAnswer || !_parentGateNumbers) return;
    // Locks out further taps, so a second tap while the gate closes is ignored.
    _isClickToAnswer = true;
    // Must be decided before NewQuestion, which replaces the numbers the answer is compared with.
    const bool right = _parentGateNumbers->IsRightAnswer(*answer);
    if (!right && _mayUpdateOnFail) {
        NewQuestion();
        _isClickToAnswer = false;
        ++_failTriesCount;
    }
    // Set after NewQuestion, which clears it, and before the listeners run.
    _isPassed = right;
    _passed.Invoke(right);
    if (right) SendPassedEvent();
    // Tied to the life of this screen: destroying it cancels the hide.
    HideAsync(Engine::Async::GetDestroyCancellationToken(*this)).Forget();
}

void ParentGateScreen::SendPassedEvent() {
    Runtime::Plaxi::PlaxiProxy* proxy = Runtime::Plaxi::PlaxiProxy::Instance();
    Analytics::IEventService* events = proxy != nullptr ? proxy->eventService() : nullptr;
    // Without a proxy or an event service the event is dropped and the gate carries on.
    if (events == nullptr) return;
    events->SendEvent("parent_gate_completed", Engine::Text::JsonNode::object({{"from_to", "other"}}));
}

Engine::Async::Task<bool> ParentGateScreen::WaitForQuizFinish(Engine::Async::CancellationToken token) {
    // The screen may be destroyed during the wait, so the reference is tested both in the
    // condition and afterwards. A destroyed screen ends the wait with false.
    Engine::Ref<ParentGateScreen> self = this;
    co_await Engine::Async::WaitUntil([self] { return !self || self->_isClickToAnswer; }, token);
    co_return self && self->_isPassed;
}

}  // namespace Molarix::UI
