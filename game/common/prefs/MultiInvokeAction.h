#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::ActionModule {
class IAction;
class SimpleAction;
}  // namespace CoreFramework::ActionModule

namespace Curova::Prefs {

// Runs one or all of a list of actions. Once simple actions are listed, the list of other actions
// is dropped at the first InvokeByIndex and the simple actions serve from then on.
class MultiInvokeAction : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<MultiInvokeAction>& t);

    // Runs the action at `index`. An index outside the list, or a failure of a simple action, is
    // logged as a warning and runs nothing more.
    void InvokeByIndex(int index);
    // Runs every action in order: those of _actions while it holds any, else the simple actions.
    void InvokeAll();

private:
    std::vector<Engine::Ref<CoreFramework::ActionModule::SimpleAction>> _simpleActions;
    std::vector<Engine::Ref<CoreFramework::ActionModule::IAction>> _actions;
};

}  // namespace Curova::Prefs
