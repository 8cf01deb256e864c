/*
 * Plays one jump tween at a time on the component's own transform and reports its start and end
 * through two events. The tween handle links Jump and EndJump: either one kills what the handle
 * holds.
 */
#include "gameplay/transform/SimpleJump.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "engine/tween/TransformTweens.h"

namespace TransformModule::PositionDisplacement {

void SimpleJump::Reflect(Engine::TypeBuilder<SimpleJump>& t) {
    t.Field("_jumpBegan", &SimpleJump::_jumpBegan)
        .Field("_jumpCompleted", &SimpleJump::_jumpCompleted)
        .Field("_jumpData", &SimpleJump::_jumpData)
        .Method("Jump", &SimpleJump::Jump)
        .Method("EndJump", &SimpleJump::EndJump);
}

// The jump belongs to this component (it dies with it), so its callback never outlives it.
void SimpleJump::Jump() {
    // Killed before the data check, so a call without data still ends the running jump.
    _jumpTween.Kill();
    const auto* data = _jumpData.Get();
    if (data == nullptr) {
        Engine::Log::Error("[SimpleJump] No jump data", this);
        return;
    }
    _jumpBegan.Invoke();
    // The landing point is the object's own position, read after the listeners of _jumpBegan have
    // run, so a move made by one of them counts.
    _jumpTween = Engine::Tween::Jump(transform(), transform().position(), data->Power(), data->GetJumpCount(),
                                     data->Duration())
                     .SetEase(data->GetEaseType())
                     .SetTarget(*this)
                     .OnComplete([this] { _jumpCompleted.Invoke(); });
}

}  // namespace TransformModule::PositionDisplacement
