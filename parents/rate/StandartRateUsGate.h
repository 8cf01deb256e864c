#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Engine {
template <class T>
class TypeBuilder;
class RectTransform;
}  // namespace Engine

namespace Engine::UI {
class Button;
class CanvasGroup;
class Text;
}  // namespace Engine::UI

namespace Curova::Rate {

// The arithmetic gate between a rating request and the store: a sum of two numbers, each at
// least 5, totalling 10 to 29, with three answers. The right one opens the game's store page and
// closes the gate; a wrong one closes it and the request is over. Only an answer tapped while the
// gate waits for one counts, and only the first: taps during the slide and second taps do
// nothing. A new request cancels the flow that still waits; a close button hides the gate and
// leaves its flow waiting until then.
class StandartRateUsGate : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<StandartRateUsGate>& t);

    // A hook another service may fill to show a page of its own for the rating; nothing here
    // sets or calls it.
    static std::function<Engine::Async::Task<bool>()>& ShowPlaxiRate();

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnAwakened() {}
    virtual void OnDestroyed() {}
    // Starts a rating flow, cancelling the one that still waits.
    virtual void ShowCustomRate();
    // Shows the gate with a new task; ends when the show animation ends or `token` stops it.
    virtual Engine::Async::Task<> ShowAsync(Engine::Async::CancellationToken token);
    virtual Engine::Async::Task<> HideAsync(Engine::Async::CancellationToken token);
    // True for the right answer, false for a wrong one; ends cancelled with `token`.
    virtual Engine::Async::Task<bool> IsPassedAsync(Engine::Async::CancellationToken token);
    // Sets at once whether the gate takes taps (exactly when `to` > 0) and returns its fade.
    virtual Engine::Tween::Tweener FadeGroup(float to, float duration);
    virtual void CreateTask();
    virtual void SetEquation(int leftOperand, int rightOperand);
    virtual void SetAnswers(int correct, int incorrect1, int incorrect2);
    virtual void CheckAnswer(int answer);

    Engine::Async::CancellationToken _token;
    std::optional<Engine::Async::CancellationTokenSource> _showRateCts;

private:
    Engine::Async::Task<> RunRateFlowAsync(Engine::Async::CancellationToken token);
    void BindAnswer(Engine::UI::Button& button, int number);
    void CloseTapped();

    Engine::Ref<Engine::UI::CanvasGroup> _fadeGroup;
    Engine::Ref<Engine::RectTransform> _parentalGatePanel;
    Engine::Ref<Engine::UI::Text> _equationText;
    std::vector<Engine::Ref<Engine::UI::Button>> _closeButtons;
    std::vector<Engine::Ref<Engine::UI::Button>> _answerButtons;
    Engine::Vector3 _hidePosition{0, -2048, 0};
    Engine::Vector3 _showPosition{0, 0, 0};
    float _showDuration = 0.3f;
    float _hideDuration = 0.3f;
    int _isPassed = -1;
    bool _isWaitingForAnswer = false;
    int _correctAnswer = 0;
    Engine::Tween::Sequence _sequence;
};

}  // namespace Curova::Rate
