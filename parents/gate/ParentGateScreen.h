#pragma once

#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "parents/gate/ParentGateNumbers.h"
#include "parents/screens/BaseScreen.h"

namespace Engine::UI {
class Text;
}

namespace Molarix::UI {

class ParentGateView;

// The gate in front of the parents' area: each show asks a new sum of two small numbers and
// offers one value per answer button. The first answer tapped after the show has ended closes
// the gate: Passed(right) is raised, a right answer is reported to analytics
// ("parent_gate_completed", from_to "other"), and the gate hides, after a wrong answer too.
// Taps while it slides out, or slides in again after a hide, are ignored. While it is shown the
// menu's idle timer is off.
//
// Bounds that no draw can satisfy (see ParentGateNumbers::FindBoundsProblems) refuse the scene.
class ParentGateScreen : public BaseScreen {
public:
    static void Reflect(Engine::TypeBuilder<ParentGateScreen>& t);

    Engine::Delegate<bool>& Passed() { return _passed; }
    // Wrong answers since the last show; counted only with _mayUpdateOnFail.
    int FailTriesCount() const { return _failTriesCount; }

    // The handler of every answer button; `textAtButton` is the button's own label. A label
    // that is not a number is logged and ignored.
    void CheckAnswer(Engine::UI::Text* textAtButton);
    // Ends, checking once per frame, when the gate takes no more answers, with whether the last
    // answer was right. Ends cancelled with `token`, and false once the gate is destroyed.
    Engine::Async::Task<bool> WaitForQuizFinish(Engine::Async::CancellationToken token);

protected:
    void OnStartedToShow() override;
    void OnShowed() override;
    void OnHide() override;

private:
    void NewQuestion();
    void SendPassedEvent();

    Engine::Delegate<bool> _passed;
    int _failTriesCount = 0;
    Engine::Ref<ParentGateView> _view;
    int _firstNumberMinValue = 1;
    int _firstNumberMaxValue = 9;
    int _secondNumberMinValue = 1;
    int _secondNumberMaxValue = 9;
    bool _mayUpdateOnFail = false;
    // The answer lock: while true, answers are ignored.
    bool _isClickToAnswer = false;
    std::optional<ParentGateNumbers> _parentGateNumbers;
    bool _isPassed = false;
};

}  // namespace Molarix::UI
