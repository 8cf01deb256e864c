/*
 * Moves the object part of the way to a requested position on each call, so a caller has to repeat
 * SetPosition over several frames to bring it there. The scroll data picks the axes, and the value
 * getter has the last word on the result.
 */
#include "gameplay/transform/ScrollDirectionMovement.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void ScrollDirectionMovement::Reflect(Engine::TypeBuilder<ScrollDirectionMovement>& t) {
    t.Field("_moveMultiplier", &ScrollDirectionMovement::_moveMultiplier)
        .Field("_valueGetter", &ScrollDirectionMovement::_valueGetter)
        .Field("_scrollableData", &ScrollDirectionMovement::_scrollableData)
        .Method("SetPosition", &ScrollDirectionMovement::SetPosition);
}

void ScrollDirectionMovement::SetPosition(Engine::Vector2 targetPosition) {
    auto* getter = _valueGetter.Get();
    const auto* data = _scrollableData.Get();
    if (getter == nullptr || data == nullptr) {
        Engine::Log::Error(getter == nullptr ? "[ScrollDirectionMovement] No value getter"
                                             : "[ScrollDirectionMovement] No scrollable data",
                           this);
        return;
    }
    const Engine::Vector3 current = transform().position();
    // At the default multiplier of 0.3 a 0.05 s frame gives 0.015, so a target 10 units away moves
    // the object 0.15. The clamp stops a long frame from overshooting the target.
    const float share = std::clamp(Engine::Time::deltaTime() * _moveMultiplier, 0.f, 1.f);
    const float wantedX = data->IsHorizontal() ? targetPosition.x : current.x;
    const float wantedY = data->IsVertical() ? targetPosition.y : current.y;
    // The z handed to the getter is 0 and not the object's own, so a getter that passes z through
    // puts the object at world z 0.
    const Engine::Vector3 next(current.x + (wantedX - current.x) * share,
                               current.y + (wantedY - current.y) * share, 0);
    transform().SetPosition(getter->GetValue(next));
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
