#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/shell/services/IConnectionErrorPopup.h"

namespace Engine {
template <class T>
class TypeBuilder;
class RectTransform;
}  // namespace Engine

namespace Engine::UI {
class Button;
class CanvasGroup;
}  // namespace Engine::UI

namespace Molarix::UI {

// The popup that says there is no connection. It stays until one of its close buttons is tapped.
// Its animations run under its own lifetime, never under a caller's: a caller that goes away
// mid-show leaves it shown and closable.
class ConnectionErrorPopup : public Engine::Behaviour, public Curova::Shell::IConnectionErrorPopup {
public:
    static void Reflect(Engine::TypeBuilder<ConnectionErrorPopup>& t);

    // Fades the dimming group in (0.2 s), then slides the panel in. Ends when the show animation
    // has ended, or at once, normally, when `token` is cancelled; the animation goes on then.
    Engine::Async::Task<> ShowAsync(Engine::Async::CancellationToken token) override;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Async::Task<> HideAsync(Engine::Async::CancellationToken token);
    // Sets at once whether the group takes taps (exactly when `to` > 0) and appends its 0.2 s fade
    // to `_sequence`.
    void AppendFade(float to);
    void CloseTapped();

    Engine::Ref<Engine::UI::CanvasGroup> _fade;
    Engine::Ref<Engine::RectTransform> _content;
    std::vector<Engine::Ref<Engine::UI::Button>> _closeButtons;
    Engine::Vector3 _hidePosition{0, -2048, 0};
    Engine::Vector3 _showPosition{0, 0, 0};
    float _showDuration = 0.3f;
    float _hideDuration = 0.3f;
    Engine::Tween::Sequence _sequence;
    Engine::Async::CancellationToken _cancellationToken;
};

}  // namespace Molarix::UI
