#pragma once

#include <cmath>
#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"

#include "engine/events/EventFieldTraits.h"
#include "engine/math/Vector2.h"
#include "framework/engine_events/InspectorEventExtensions.h"

namespace CoreFramework::CommonBehaviourModule::Swipe {

// Names the main direction of a swipe: right or left when |x| > |y|, otherwise up or down (equal
// components count as vertical; the zero vector is down).
class SwipeDirectionDefiner : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SwipeDirectionDefiner>& t) {
        t.Field("_swipeDirectionDefined", &SwipeDirectionDefiner::_swipeDirectionDefined)
            .Method("DefineSwipeDirection", &SwipeDirectionDefiner::DefineSwipeDirection);
    }

    void DefineSwipeDirection(Engine::Vector2 direction) {
        using EngineExtensionsModule::MoveDirection;
        const MoveDirection main = std::abs(direction.x) > std::abs(direction.y)
                                       ? (direction.x > 0 ? MoveDirection::Right : MoveDirection::Left)
                                       : (direction.y > 0 ? MoveDirection::Up : MoveDirection::Down);
        _swipeDirectionDefined.Invoke(main);
    }

private:
    EngineExtensionsModule::InspectorEventExtensions::InspectorMoveDirectionEvent _swipeDirectionDefined;
};

}  // namespace CoreFramework::CommonBehaviourModule::Swipe
