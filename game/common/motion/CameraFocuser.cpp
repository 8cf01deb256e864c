/*
 * Moves and zooms the main camera by tweens. A FocusSignal reaches the Transform overload of
 * Focus, which passes the target's position at that moment to the point overload, where the
 * sequence is built. SmoothResetToDefault takes the same path, while ResetToDefault sets the
 * values directly. _focusSequence holds just the latest sequence, the one the kills act on.
 */
#include "game/common/motion/CameraFocuser.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/CameraFocusChannel.h"

namespace Curova::CameraFocus {

using Quen::SimpleIoC::Modules::Signals::Bus;

void CameraFocuser::Reflect(Engine::TypeBuilder<CameraFocuser>& t) {
    t.Field("_defaultTransform", &CameraFocuser::_defaultTransform)
        .Field("_defaultSize", &CameraFocuser::_defaultSize)
        .Field("_easeType", &CameraFocuser::_easeType)
        .Field("_duration", &CameraFocuser::_duration)
        .Field("_onFocusCompleted", &CameraFocuser::_onFocusCompleted)
        .Method("EndFocus", &CameraFocuser::EndFocus)
        .Method("SmoothResetToDefault", &CameraFocuser::SmoothResetToDefault)
        .Method("ResetToDefault", &CameraFocuser::ResetToDefault);
}

void CameraFocuser::Awake() { _camera = Engine::Camera::main(); }

// The main camera may wake after this component (on the same object, say): asked again then.
Engine::Camera* CameraFocuser::FocusedCamera() {
    // A camera already held is kept, so a later switch of the main camera is not followed.
    if (!_camera) _camera = Engine::Camera::main();
    if (!_camera) Engine::Log::Error("[CameraFocuser] No main camera to focus", this);
    return _camera.Get();
}

void CameraFocuser::OnEnable() {
    // Focus is overloaded, and the cast picks the version that matches the signal's arguments.
    // OnDisable has to name the same one to take this listener off again.
    Bus::GetChannel<CameraFocusChannel>().GetSignal<CameraFocusChannel::FocusSignal>().AddListener(
        this, static_cast<void (CameraFocuser::*)(Engine::Transform*, float)>(&CameraFocuser::Focus));
}

void CameraFocuser::OnDisable() {
    Bus::GetChannel<CameraFocusChannel>().GetSignal<CameraFocusChannel::FocusSignal>().RemoveListener(
        this, static_cast<void (CameraFocuser::*)(Engine::Transform*, float)>(&CameraFocuser::Focus));
}

void CameraFocuser::Focus(Engine::Transform* target, float size) {
    if (target != nullptr) Focus(Engine::Vector2(target->position()), size);
}

// The sequence belongs to this component, so it dies with it without its event.
void CameraFocuser::Focus(Engine::Vector2 point, float size) {
    Engine::Camera* camera = FocusedCamera();
    if (camera == nullptr) return;
    Engine::Transform& rig = camera->transform();
    // Inserting all three at time 0 makes them run side by side, so the whole focus takes
    // _duration and not three times that.
    _focusSequence = Engine::Tween::NewSequence()
                         .Insert(0, Engine::Tween::OrthoSize(*camera, size, _duration))
                         .Insert(0, Engine::Tween::LocalMoveX(rig, point.x, _duration))
                         .Insert(0, Engine::Tween::LocalMoveY(rig, point.y, _duration));
    _focusSequence.SetEase(_easeType).SetTarget(*this).OnComplete([this] { _onFocusCompleted.Invoke(); });
}

// Without a _defaultTransform this does nothing, not even to the size, whereas ResetToDefault
// still sets the size. Its end raises _onFocusCompleted like that of any other focus.
void CameraFocuser::SmoothResetToDefault() { Focus(_defaultTransform.Get(), _defaultSize); }

void CameraFocuser::ResetToDefault() {
    // Killed first, since a sequence still running would go on to overwrite the values set below.
    _focusSequence.Kill();
    Engine::Camera* camera = FocusedCamera();
    if (camera == nullptr) return;
    camera->SetOrthographicSize(_defaultSize);
    if (const Engine::Transform* rest = _defaultTransform.Get()) {
        Engine::Transform& rig = camera->transform();
        const Engine::Vector3 at = rest->position();
        rig.SetPosition({at.x, at.y, rig.position().z});
    }
}

}  // namespace Curova::CameraFocus
