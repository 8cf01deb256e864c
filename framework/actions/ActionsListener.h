#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/delegates/Listener.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace CoreFramework::ActionModule {

// Raises _actionInvoke whenever the collectable action of a subscribed scene object is performed.
class ActionsListener : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ActionsListener>& t);

    ActionsListener();

    // Subscribes to the ICollectableAction of `sceneObject`, once however often it is called.
    // An object without one is logged and ignored.
    void SubscribeToAction(Engine::GameObject* sceneObject);

private:
    Engine::Event<> _actionInvoke;
    // One listener with one identity, so a repeated subscription replaces the earlier one. It
    // holds a handle to this component: an action performed after the component is gone calls
    // nothing.
    Engine::Listener<> _raise;
};

}  // namespace CoreFramework::ActionModule
