/*
 * Flies an object back to the local pose it had at Start. ReturnToTray and ForceReturn both lead
 * to ReturnMotion, which puts back the parent and aspect values, signals the start and builds one
 * tween sequence; they differ in their guards, their events and the completion they pass in. A
 * release during a clipping animation goes through a waiting task first. _returningScheduled is
 * set only for such a release and stays set until a return lands.
 */
#include "game/common/drag/ReturnerToTray.h"

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/DragAndDropChannel.h"
#include "game/common/channels/TrayChannel.h"

namespace Curova::DragAndDrop {
namespace {

using Quen::SimpleIoC::Modules::Signals::Bus;

template <class Signal>
void DispatchDragAndDrop() {
    Bus::GetChannel<DragAndDropChannel>().GetSignal<Signal>().Dispatch();
}

// Brings each angle into the range from 0 up to 360, so -10 becomes 350 and 370 becomes 10.
Engine::Vector3 WrapDegrees(Engine::Vector3 degrees) {
    return {Engine::Mathf::Repeat(degrees.x, 360), Engine::Mathf::Repeat(degrees.y, 360),
            Engine::Mathf::Repeat(degrees.z, 360)};
}

}  // namespace

void ReturnerToTray::Reflect(Engine::TypeBuilder<ReturnerToTray>& t) {
    t.Field("ReturningScheduled", &ReturnerToTray::_onReturningScheduled)
        .Field("Returned", &ReturnerToTray::_onReturned)
        .Field("OnAutomaticReturn", &ReturnerToTray::_onAutomaticReturn)
        .Field("_returnDuration", &ReturnerToTray::_returnDuration)
        .Field("_ease", &ReturnerToTray::_ease)
        .Field("_itemColliders", &ReturnerToTray::_itemColliders)
        .Field("_rotationFilter", &ReturnerToTray::_rotationFilter)
        .Field("_returnOffset", &ReturnerToTray::_returnOffset)
        .Field("_restoreRotation", &ReturnerToTray::_restoreRotation)
        .Field("_rotateMode", &ReturnerToTray::_rotateMode)
        .Field("_restoreScale", &ReturnerToTray::_restoreScale)
        .Field("_restoreParent", &ReturnerToTray::_restoreParent)
        .Field("_returnAutomatically", &ReturnerToTray::_returnAutomatically)
        .Field("_scalerByRatio", &ReturnerToTray::_scalerByRatio)
        .Field("_rotatorByRatio", &ReturnerToTray::_rotatorByRatio)
        .Method("ReturnToTray", &ReturnerToTray::ReturnToTray)
        .Method("ForceReturn", &ReturnerToTray::ForceReturn)
        .Method("ReturnAutomatically", &ReturnerToTray::ReturnAutomatically)
        .Method("DispatchDraggedFromTray", &ReturnerToTray::DispatchDraggedFromTray)
        .Method("SetClippingAnimationPlaying", &ReturnerToTray::SetClippingAnimationPlaying)
        .Method("ToogleRestoreParent", &ReturnerToTray::ToogleRestoreParent);
}

void ReturnerToTray::Start() {
    if (auto* scaler = _scalerByRatio.Get()) scaler->SetScale();
    if (auto* rotator = _rotatorByRatio.Get()) rotator->SetLowAspectRotation();
    const Engine::Transform& self = transform();
    // Position and scale keep only x and y, and ReturnMotion supplies 0 for z: a tool that starts
    // at (1, 2, 3) with no offset lands at (1, 2, 0).
    _cachedPosition = Engine::Vector2(self.localPosition());
    _cachedRotation = WrapDegrees(self.localEulerAngles());
    _cachedScale = Engine::Vector2(self.localScale());
    _cachedParent = self.parent();
}

void ReturnerToTray::OnEnable() {
    Bus::GetChannel<DragAndDropChannel>().GetSignal<DragAndDropChannel::ForceReturnToTray>().AddListener(
        this, &ReturnerToTray::ForceReturn);
}

void ReturnerToTray::OnDisable() {
    Bus::GetChannel<DragAndDropChannel>().GetSignal<DragAndDropChannel::ForceReturnToTray>().RemoveListener(
        this, &ReturnerToTray::ForceReturn);
}

void ReturnerToTray::ReturnToTray() {
    // Repeated releases leave here before the event, so one waiting release gives one event and
    // one task.
    if (_returningScheduled) return;
    _onReturningScheduled.Invoke();
    // Done before the branch, so the colliders are off during the wait too, when this release has
    // no sequence whose updates could turn them off.
    SetCollidersEnabled(false);
    if (_animationIsPlaying) {
        _returningScheduled = true;
        ReturnAfterClippingAsync().Forget();
        return;
    }
    ReturnMotion([this] { SetCollidersEnabled(true); });
}

// Ends, cancelled, when the component is destroyed while it waits.
Engine::Async::Task<> ReturnerToTray::ReturnAfterClippingAsync() {
    // The token ties the wait to the component's life; without it the predicate would go on
    // reading _animationIsPlaying from a destroyed object.
    co_await Engine::Async::WaitUntil([this] { return !_animationIsPlaying; },
                                      Engine::Async::GetDestroyCancellationToken(*this));
    ReturnMotion([this] { SetCollidersEnabled(true); });
}

void ReturnerToTray::ForceReturn() {
    // Raises _onAutomaticReturn where a release raises _onReturningScheduled; _onReturned still
    // follows on landing, before the tray is told to hide.
    if (!_returnAutomatically) return;
    _onAutomaticReturn.Invoke();
    SetCollidersEnabled(false);
    ReturnMotion([] { Bus::GetChannel<Tray::TrayChannel>().GetSignal<Tray::TrayChannel::HideTraySignal>().Dispatch(); });
}

// Each sequence belongs to this component, so it dies with it without running its callbacks.
void ReturnerToTray::ReturnMotion(std::function<void()> completion) {
    Engine::Transform& self = transform();
    // The parent comes before the tweens because the cached position and rotation are local to it;
    // under another parent the same numbers would mean another place.
    if (_restoreParent) self.SetParent(_cachedParent.Get(), true);
    if (auto* scaler = _scalerByRatio.Get()) scaler->SetScale();
    if (auto* rotator = _rotatorByRatio.Get()) rotator->SetLowAspectRotation();
    DispatchDragAndDrop<DragAndDropChannel::StartedReturningToTray>();
    if (auto* filter = _rotationFilter.Get()) filter->SetState(false);

    const Engine::Vector2 end = _cachedPosition + _returnOffset;
    Engine::Tween::Sequence sequence = Engine::Tween::NewSequence();
    // The move opens the sequence and the optional rotation and scale join it with the same
    // duration and ease, so all parts end together.
    sequence.Append(Engine::Tween::LocalMove(self, {end.x, end.y, 0}, _returnDuration).SetEase(_ease));
    if (_restoreRotation) {
        sequence.Join(Engine::Tween::LocalRotate(self, _cachedRotation, _returnDuration, _rotateMode).SetEase(_ease));
    }
    if (_restoreScale) {
        sequence.Join(Engine::Tween::Scale(self, {_cachedScale.x, _cachedScale.y, 0}, _returnDuration).SetEase(_ease));
    }
    // The colliders are turned off again on each update because an overlapping return may have
    // turned them on when it landed.
    sequence.SetTarget(*this)
        .OnUpdate([this] { SetCollidersEnabled(false); })
        .OnComplete([this, completion = std::move(completion)] {
            // The flag is cleared before the signal and the event, so a listener that calls
            // ReturnToTray is not turned away by it. The completion runs last, so after a release
            // the colliders come on only once the listeners have run.
            _returningScheduled = false;
            DispatchDragAndDrop<DragAndDropChannel::ReturnedToTray>();
            _onReturned.Invoke();
            completion();
        });
    _activeSequence = sequence;
}

void ReturnerToTray::DispatchDraggedFromTray() {
    // Undoes what Start and ReturnMotion applied, and does so before the signal, so its listeners
    // find the restored values.
    if (auto* scaler = _scalerByRatio.Get()) scaler->RestoreScale();
    if (auto* rotator = _rotatorByRatio.Get()) rotator->RestoreRotation();
    DispatchDragAndDrop<DragAndDropChannel::DraggedFromTray>();
}

void ReturnerToTray::SetCollidersEnabled(bool enabled) {
    for (const auto& collider : _itemColliders) {
        if (auto* item = collider.Get()) item->SetEnabled(enabled);
    }
}

}  // namespace Curova::DragAndDrop
