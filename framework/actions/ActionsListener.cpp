/*
 * Links actions found at run time to an event wired in content: subscribing hands the found action
 * one stored listener, and that listener raises the event.
 */
#include "framework/actions/ActionsListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/actions/ICollectableAction.h"

namespace CoreFramework::ActionModule {

void ActionsListener::Reflect(Engine::TypeBuilder<ActionsListener>& t) {
    t.Field("_actionInvoke", &ActionsListener::_actionInvoke)
        .Method("SubscribeToAction", &ActionsListener::SubscribeToAction);
}

ActionsListener::ActionsListener()
    : _raise(Engine::Listener<>::Of([self = Engine::Ref<ActionsListener>(this)] {
          if (ActionsListener* listener = self.Get()) listener->_actionInvoke.Invoke();
      })) {}

void ActionsListener::SubscribeToAction(Engine::GameObject* sceneObject) {
    // A null object and an object without an action end in the same error.
    auto* action = sceneObject != nullptr ? sceneObject->GetComponent<ICollectableAction>() : nullptr;
    if (action == nullptr) {
        Engine::Log::Error("[ActionsListener] No collectable action to subscribe to", this);
        return;
    }
    // Removing first keeps one entry: three calls on the same action leave one listener, so one
    // performance raises the event once.
    action->UnSubscribeToInvoked(_raise);
    action->SubscribeToInvoked(_raise);
}

}  // namespace CoreFramework::ActionModule
