#pragma once

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace Engine {
template <class T>
class TypeBuilder;
class RectTransform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
}

namespace Molarix::UI {

// A panel of the parents' area. Showing slides `_content` from `_hidePosition` to
// `_showPosition` (after 0.1 s when the duration is positive) while the optional full-screen
// `_fadeScreen` fades in and blocks every tap behind the panel; hiding runs the reverse and
// deactivates the content. The screen keeps no shown flag: its state is the content's position
// and active state and the fade group's alpha and blocking.
//
// Overlapping calls: a newer slide kills the running one, whose sequence then at once runs its
// remaining steps (so a show taken over by a hide still raises Shown, and a hide taken over by a
// show ends no longer blocking input). A token cancelled while the slide runs stops the slide
// where it stands and the sequence goes on; a show or hide asked with a token that is already
// cancelled changes nothing and ends cancelled (OperationCanceledException).
class BaseScreen : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<BaseScreen>& t);

    Engine::Delegate<>& StartedToShow() { return _startedToShow; }
    Engine::Delegate<>& StartedToHide() { return _startedToHide; }
    Engine::Delegate<>& Hidden() { return _hidden; }
    Engine::Delegate<>& Shown() { return _shown; }

    // OnStartedToShow, StartedToShow, content active, input blocked, fade in, slide in, Shown,
    // OnShowed. Ends when the slide has ended.
    virtual Engine::Async::Task<> ShowAsync(Engine::Async::CancellationToken token);
    // StartedToHide, OnHide, fade out, slide out (content deactivated when the slide completes),
    // input unblocked, Hidden, OnHidden.
    virtual Engine::Async::Task<> HideAsync(Engine::Async::CancellationToken token);
    // Starts HideAsync with this screen's destroy token and does not wait for it.
    void Hide();
    // The hidden state at once: no events, no hooks; a running slide is not stopped.
    void HideInstant();

    void Awake() override;

protected:
    virtual void OnShowed() {}
    virtual void OnStartedToShow() {}
    virtual void OnHidden() {}
    virtual void OnHide() {}
    // The end of Awake, after the content was put at the hide position.
    virtual void Awakened() {}

    float ShowDuration() const { return _showDuration; }
    float HideDuration() const { return _hideDuration; }

private:
    void FadeScreen(float to, float duration);
    Engine::Async::Task<> MoveContentAsync(Engine::Vector3 toPosition, float moveDuration,
                                           Engine::Async::CancellationToken token,
                                           std::function<void()> onComplete);
    void SetBlocksInput(bool blocks);

    Engine::Delegate<> _startedToShow;
    Engine::Delegate<> _startedToHide;
    Engine::Delegate<> _hidden;
    Engine::Delegate<> _shown;
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::UI::CanvasGroup> _fadeScreen;
    Engine::Vector3 _hidePosition{0, -2048, 0};
    Engine::Vector3 _showPosition{0, 0, 0};
    float _showDuration = 0.3f;
    float _hideDuration = 0.3f;
    Engine::Tween::Tweener _fadeTweener;
    Engine::Tween::Tweener _moveTweener;
};

}  // namespace Molarix::UI
