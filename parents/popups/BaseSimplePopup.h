#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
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

// The base of small popups: `_content` slides in from `_hidePosition` (after 0.1 s) while the
// dimming `_fadeScreen` fades in and takes every tap, and both reverse on hide. A new Show or
// Hide takes over from the running one from the current alpha and position; the taken-over call
// still reaches its end hook. Subclasses follow the four moments through the hooks.
class BaseSimplePopup : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<BaseSimplePopup>& t);

    // Starts the show and returns at once.
    void Show();
    // Starts the hide and returns at once; the panel is deactivated when the slide out completes.
    void Hide();

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnAwakened() {}
    virtual void OnDestroyed() {}
    virtual void OnShowStart() {}
    virtual void OnShowEnd() {}
    virtual void OnHideStart() {}
    virtual void OnHideEnd() {}

private:
    Engine::Async::Task<> ShowAsync();
    Engine::Async::Task<> HideAsync();
    void Fade(float to, float duration);
    Engine::Tween::Tweener Slide(Engine::Vector3 to, float duration);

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
