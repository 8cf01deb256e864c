/*
 * Turns a direction value into a choice of event, so content can wire a separate reaction to each
 * direction. It keeps no state between calls: OnSwiped raises at most one event and returns.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/Event.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/engine_events/MoveDirection.h"

namespace CoreFramework::CommonBehaviourModule::Swipe {

// One event per main direction; None raises nothing.
class SwipeEventInvoker : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<SwipeEventInvoker>& t) {
        // These strings are the keys content uses for wiring, so renaming one breaks the scenes
        // that name it.
        t.Field("_swipedUp", &SwipeEventInvoker::_swipedUp)
            .Field("_swipedDown", &SwipeEventInvoker::_swipedDown)
            .Field("_swipedLeft", &SwipeEventInvoker::_swipedLeft)
            .Field("_swipedRight", &SwipeEventInvoker::_swipedRight)
            .Method("OnSwiped", &SwipeEventInvoker::OnSwiped);
    }

    void OnSwiped(EngineExtensionsModule::MoveDirection direction) {
        using EngineExtensionsModule::MoveDirection;
        // With no default label, a compiler that warns about unhandled enumerators can point out a
        // direction added without a case.
        switch (direction) {
            case MoveDirection::Left:
                _swipedLeft.Invoke();
                break;
            case MoveDirection::Up:
                _swipedUp.Invoke();
                break;
            case MoveDirection::Right:
                _swipedRight.Invoke();
                break;
            case MoveDirection::Down:
                _swipedDown.Invoke();
                break;
            case MoveDirection::None:
                break;
        }
    }

private:
    // The events carry no value, since the choice of event already tells the direction.
    Engine::Event<> _swipedUp;
    Engine::Event<> _swipedDown;
    Engine::Event<> _swipedLeft;
    Engine::Event<> _swipedRight;
};

}  // namespace CoreFramework::CommonBehaviourModule::Swipe
