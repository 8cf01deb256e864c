#include "gameplay/transform/FingerPositionTracker.h"

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/input/Input.h"

namespace CoreFramework::TransformModule::ScrollableObjects {
namespace {

Engine::Vector2 PointerPosition() {
    if (Engine::Input::touchCount() > 0) return Engine::Input::GetTouch(0).position;
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    return {mouse.x, mouse.y};
}

}  // namespace

void FingerPositionTracker::Reflect(Engine::TypeBuilder<FingerPositionTracker>& t) {
    t.Field("_positionDispatch", &FingerPositionTracker::_positionDispatch)
        .Method("ChangeTrackState", &FingerPositionTracker::ChangeTrackState);
}

void FingerPositionTracker::ChangeTrackState(bool state) {
    _isTracking = state;
    if (state && !_isStarted) TrackFingerPosition().Forget();
}

// Tied to this component's destroy: from the Destroy call on the loop raises nothing more, and
// once the destroy is carried out its wait ends cancelled, so no code runs on a freed component.
Engine::Async::Task<> FingerPositionTracker::TrackFingerPosition() {
    const Engine::Async::CancellationToken destroyed = Engine::Async::GetDestroyCancellationToken(*this);
    _isStarted = true;
    while (_isTracking && !IsDestroyRequested()) {
        _positionDispatch.Invoke(PointerPosition());
        co_await Engine::Async::WaitForEndOfFrame(destroyed);
    }
    _isStarted = false;
}

}  // namespace CoreFramework::TransformModule::ScrollableObjects
