/*
 * Forwards a DoAction call to whatever listens to _actionInvoked, with no condition or state of
 * its own.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/Event.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/actions/IAction.h"

namespace CoreFramework::ActionModule {

// Performing the action raises _actionInvoked.
class SimpleAction : public Engine::Behaviour, public IAction {
public:
    static void Reflect(Engine::TypeBuilder<SimpleAction>& t) {
        // Data refers to the event and the method by these strings, so renaming a member must
        // leave them alone.
        t.Field("_actionInvoked", &SimpleAction::_actionInvoked).Method("DoAction", &SimpleAction::DoAction);
    }

    void DoAction() override { _actionInvoked.Invoke(); }

private:
    Engine::Event<> _actionInvoked;
};

}  // namespace CoreFramework::ActionModule
