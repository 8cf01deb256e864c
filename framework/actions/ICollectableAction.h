#pragma once

#include "engine/delegates/Listener.h"
#include "framework/actions/IAction.h"

namespace CoreFramework::ActionModule {

// An action that code can subscribe to: the listener runs whenever the action is performed.
class ICollectableAction : public IAction {
public:
    virtual void SubscribeToInvoked(Engine::Listener<> listener) = 0;
    virtual void UnSubscribeToInvoked(const Engine::Listener<>& listener) = 0;
};

}  // namespace CoreFramework::ActionModule
