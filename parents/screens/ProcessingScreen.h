#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::EventSystems {
class EventSystem;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Molarix::UI {

// A full-screen busy overlay with pulsing dots. From the start of a show to the end of the hide
// it disables the current event system, so no tap reaches any screen while an operation waits.
// Shown (counter 1) or hidden (counter 0): a show while shown only runs its completion, and a
// hide during the fade-in kills that fade, so that show's completion never runs.
class ProcessingScreen : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ProcessingScreen>& t);

    // Shows the overlay; `onComplete` runs when it is fully shown, or at once when it already was.
    void Show(std::function<void()> onComplete = {});
    // Hides the overlay with a fade of `time` seconds.
    void Hide(float time);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Scene data: the dots in order, the optional fade group, and the events of a show's start and
    // of a hide's request.
    std::vector<Engine::Ref<Engine::UI::Image>> dots;
    Engine::Ref<Engine::UI::CanvasGroup> fadeGroup;
    Engine::Event<> onShow;
    Engine::Event<> onHide;

private:
    void Fade(float to, float duration, std::function<void()> onComplete);
    // The end of a hide: the object inactive, input back on, the counter lowered.
    void FinishHide();

    std::vector<Engine::Tween::Tweener> _dotsScale;
    std::vector<Engine::Tween::Tweener> _dotsColor;
    Engine::Tween::Tweener _fadeTween;
    Engine::Ref<Engine::EventSystems::EventSystem> _inputDispatcher;
    Engine::Color _downScaleColor{1, 1, 1, 0.3f};
    Engine::Vector3 _targetScale{1.3f, 1.3f, 1};
    Engine::Vector3 _initialScale{0.4f, 0.4f, 0.4f};
    float _upScaleColor = 0.7f;
    float _duration = 0.5f;
    int _visibleCounter = 0;
};

}  // namespace Molarix::UI
