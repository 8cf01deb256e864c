/*
 * Provides a ready-made action whose whole effect is an event, open both to calls wired in content
 * and to listeners added by code such as ActionsListener.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/Event.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/actions/ICollectableAction.h"

namespace CoreFramework::ActionModule {

// Performing the action raises _actionInvoked: its wired calls, then the listeners code added.
class CollectableAction : public Engine::Behaviour, public ICollectableAction {
public:
    static void Reflect(Engine::TypeBuilder<CollectableAction>& t) {
        t.Field("_actionInvoked", &CollectableAction::_actionInvoked)
            .Method("DoAction", &CollectableAction::DoAction);
    }

    void DoAction() override { _actionInvoked.Invoke(); }
    void SubscribeToInvoked(Engine::Listener<> listener) override {
        _actionInvoked.AddListener(std::move(listener));
    }
    // The listener passed must be the one subscribed or a copy sharing its identity, so a
    // subscriber that wants to leave later has to keep it.
    void UnSubscribeToInvoked(const Engine::Listener<>& listener) override {
        _actionInvoked.RemoveListener(listener);
    }

private:
    Engine::Event<> _actionInvoked;
};

}  // namespace CoreFramework::ActionModule
