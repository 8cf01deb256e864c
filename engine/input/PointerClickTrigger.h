#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/OccurrenceWaiters.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {
class GameObject;
}

namespace Engine::EventSystems {

// Lets code await the next click on a scene object: a press and release on it through the event
// system, wherever the object is hit (one of its colliders, or a graphic). Of() adds the trigger
// to an object that has none; from then on the object itself receives its clicks.
class PointerClickTrigger : public Behaviour, public IPointerClickHandler {
public:
    // The object's trigger, added when it has none. The reference is valid for the current call.
    static PointerClickTrigger& Of(GameObject& gameObject);

    // Completes at the object's next click; ends cancelled when the token is cancelled first, or
    // when the object is destroyed first.
    Async::Task<> OnPointerClickAsync(Async::CancellationToken token = {});

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    Async::OccurrenceWaiters _clickWaiters;
};

// Shortcut for PointerClickTrigger::Of(gameObject).OnPointerClickAsync(token).
Async::Task<> OnPointerClickAsync(GameObject& gameObject, Async::CancellationToken token = {});

}  // namespace Engine::EventSystems
