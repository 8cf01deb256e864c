#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "framework/behaviours/IResettableBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::CameraFocus {

// Zooms the main camera (taken when it wakes) in on a spot and back: Focus moves the camera's
// local x and y to the spot and its orthographic size to the given one over _duration, eased as a
// whole with _easeType, and raises _onFocusCompleted at the end; the camera's depth never changes.
// Listens to CameraFocusChannel.FocusSignal while enabled. A new focus does not stop a running
// one; EndFocus stops the latest.
class CameraFocuser : public Engine::Behaviour,
                      public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<CameraFocuser>& t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _focusSequence.Kill(); }

    void Focus(Engine::Transform* target, float size);
    void Focus(Engine::Vector2 point, float size);
    void EndFocus() { _focusSequence.Kill(); }
    // Focus on the rest position and size.
    void SmoothResetToDefault();
    // At once to the rest position and size, stopping the latest focus.
    void ResetToDefault() override;

private:
    Engine::Camera* FocusedCamera();

    Engine::Ref<Engine::Transform> _defaultTransform;
    float _defaultSize = 5;
    Engine::Tween::Ease _easeType = Engine::Tween::Ease::Unset;
    float _duration = 1;
    Engine::Event<> _onFocusCompleted;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Tween::Sequence _focusSequence;
};

}  // namespace Curova::CameraFocus
