#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenOptions.h"
#include "framework/filters/DefaultFilter.h"
#include "game/common/aspect/RotatorByRatio.h"
#include "game/common/aspect/ScalerByRatio.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::DragAndDrop {

// Makes its object a tray tool: it takes the tool's place in the tray once, when it starts (after
// the aspect scaler and rotator, when set, have applied their low-aspect values), and flies the
// tool back there (local position plus _returnOffset at depth 0, and as chosen the rotation, the
// scale and the parent) when it is let go (ReturnToTray), when the tray collects its tools
// (ForceReturn, also on DragAndDropChannel.ForceReturnToTray while enabled) or after a clipping
// animation that was playing at the release. The tool's colliders stay off while it travels.
//
// A release during a clipping animation waits for it to end (checked each frame); a second
// release meanwhile does nothing. A release while a return is moving starts another return, and
// both complete. A forced return does nothing unless _returnAutomatically; it hides the tray at
// its end and leaves the colliders off. Destroying the component ends every return silently.
class ReturnerToTray : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ReturnerToTray>& t);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ReturnToTray();
    void ForceReturn();
    void ReturnAutomatically() { ForceReturn(); }
    // The tool leaves the tray: it gets its full scale and rotation back.
    void DispatchDraggedFromTray();
    void SetClippingAnimationPlaying(bool playing) { _animationIsPlaying = playing; }
    void ToogleRestoreParent(bool restoreParent) { _restoreParent = restoreParent; }

    // Raised when a return begins (also one that waits), and when it has landed.
    Engine::Event<>& ReturningScheduled() { return _onReturningScheduled; }
    Engine::Event<>& Returned() { return _onReturned; }

private:
    void ReturnMotion(std::function<void()> completion);
    Engine::Async::Task<> ReturnAfterClippingAsync();
    void SetCollidersEnabled(bool enabled);

    Engine::Event<> _onReturningScheduled;
    Engine::Event<> _onReturned;
    Engine::Event<> _onAutomaticReturn;
    float _returnDuration = 0;
    Engine::Tween::Ease _ease = Engine::Tween::Ease::Unset;
    std::vector<Engine::Ref<Engine::Physics2D::Collider2D>> _itemColliders;
    Engine::Ref<CoreFramework::FiltersModule::DefaultFilter> _rotationFilter;
    Engine::Vector2 _returnOffset;
    bool _restoreRotation = false;
    Engine::Tween::RotateMode _rotateMode = Engine::Tween::RotateMode::Fast;
    bool _restoreScale = false;
    bool _restoreParent = false;
    bool _returnAutomatically = false;
    Engine::Ref<Utils::AspectRatio::ScalerByRatio> _scalerByRatio;
    Engine::Ref<Utils::AspectRatio::RotatorByRatio> _rotatorByRatio;

    Engine::Vector2 _cachedPosition;
    Engine::Vector3 _cachedRotation;
    Engine::Vector2 _cachedScale;
    Engine::Ref<Engine::Transform> _cachedParent;
    Engine::Tween::Sequence _activeSequence;
    bool _returningScheduled = false;
    bool _animationIsPlaying = false;
};

}  // namespace Curova::DragAndDrop
