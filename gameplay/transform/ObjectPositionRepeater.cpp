/*
 * Runs a cancellable per-frame loop that keeps a transform inside a box centred on the origin.
 * Begin checks the references and starts the loop with a new token; each pass reads the position,
 * tests both axes, shifts those that are out and writes the result back. Reading and writing
 * follow the same local-or-world flag, so the shift happens in one space.
 */
#include "gameplay/transform/ObjectPositionRepeater.h"

#include <cmath>

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void ObjectPositionRepeater::Reflect(Engine::TypeBuilder<ObjectPositionRepeater>& t) {
    t.Field("_transform", &ObjectPositionRepeater::_transform)
        .Field("_repeatPositionData", &ObjectPositionRepeater::_repeatPositionData)
        .Field("_onReplacedEvent", &ObjectPositionRepeater::_onReplacedEvent)
        .Method("Begin", &ObjectPositionRepeater::Begin)
        .Method("End", &ObjectPositionRepeater::End)
        .Method("UpdateAxisPosition", &ObjectPositionRepeater::UpdateAxisPosition);
}

void ObjectPositionRepeater::Begin() {
    if (!_transform || !_repeatPositionData) {
        Engine::Log::Error(!_transform ? "[ObjectPositionRepeater] No transform to repeat"
                                       : "[ObjectPositionRepeater] No repeat data",
                           this);
        return;
    }
    // Forget lets the loop run on unawaited; from here the token is what stops it.
    RepeatObject(_cancellationToken.Restart()).Forget();
}

// A member coroutine: the engine ends its wait when this component is destroyed.
Engine::Async::Task<> ObjectPositionRepeater::RepeatObject(Engine::Async::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // The update precedes the wait, so an object already out of range wraps within Begin
        // itself.
        UpdateAxisPosition();
        co_await Engine::Async::WaitForEndOfFrame(token);
    }
}

void ObjectPositionRepeater::UpdateAxisPosition() {
    const Datas::RepeatPositionData* data = _repeatPositionData.Get();
    if (data == nullptr || !_transform) return;
    Engine::Vector2 position = ObjectPosition();
    const Engine::Vector2 max = data->MaxAxisDistance();
    const bool wrapX = NeedUpdatePosition(position.x, max.x);
    const bool wrapY = NeedUpdatePosition(position.y, max.y);
    // Leaving here keeps an in-range transform untouched; its z is overwritten with 0 only when a
    // wrap happens.
    if (!wrapX && !wrapY) return;
    if (wrapX) position.x = GetAxisValue(position.x, max.x);
    if (wrapY) position.y = GetAxisValue(position.y, max.y);
    // Both axes are settled before this single write, so crossing a corner raises the event once,
    // with the transform already in place.
    SetObjectPosition(position);
    _onReplacedEvent.Invoke();
}

bool ObjectPositionRepeater::NeedUpdatePosition(float objectAxis, float target) {
    return target > 0 && std::fabs(objectAxis) > target;
}

float ObjectPositionRepeater::GetAxisValue(float objectAxis, float target) {
    // With target 10, 10.5 becomes -9.5 and -12 becomes 8. A value of 35 becomes 15, still
    // outside, and needs a second pass to reach -5.
    return objectAxis > 0 ? objectAxis - 2 * target : objectAxis + 2 * target;
}

Engine::Vector2 ObjectPositionRepeater::ObjectPosition() const {
    const Engine::Transform* target = _transform.Get();
    if (target == nullptr) return Engine::Vector2::zero;
    const bool local = _repeatPositionData && _repeatPositionData->IsLocalPosition();
    const Engine::Vector3 position = local ? target->localPosition() : target->position();
    return {position.x, position.y};
}

void ObjectPositionRepeater::SetObjectPosition(Engine::Vector2 position) {
    Engine::Transform* target = _transform.Get();
    if (target == nullptr) return;
    if (_repeatPositionData && _repeatPositionData->IsLocalPosition()) {
        target->SetLocalPosition({position.x, position.y, 0});
    } else {
        target->SetPosition({position.x, position.y, 0});
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
