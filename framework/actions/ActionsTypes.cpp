/*
 * Binds the action classes to the names by which content refers to them.
 */
#include "framework/actions/ActionsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "framework/actions/ActionData.h"
#include "framework/actions/ActionsListener.h"
#include "framework/actions/CollectableAction.h"
#include "framework/actions/DelayedAction.h"
#include "framework/actions/LoopedAction.h"
#include "framework/actions/PermittedAction.h"
#include "framework/actions/SimpleAction.h"

namespace CoreFramework::ActionModule {

void RegisterActionsTypes(Engine::TypeRegistry& registry) {
    // The names are spelled out as strings, so renaming a C++ class leaves existing content
    // loadable, while changing a string breaks the content that uses it.
    const std::string ns = "CoreFramework.ActionModule.";
    registry.Register<SimpleAction>(ns + "SimpleAction");
    registry.Register<CollectableAction>(ns + "CollectableAction");
    registry.Register<PermittedAction>(ns + "PermittedAction");
    registry.Register<ActionsListener>(ns + "ActionsListener");
    registry.Register<DelayedAction>(ns + "DelayedAction");
    registry.Register<LoopedAction>(ns + "LoopedAction");
    // This is a data asset rather than a component; asset files give this full name as their
    // "$type".
    registry.Register<Datas::ActionData>(ns + "Datas.ActionData");
}

}  // namespace CoreFramework::ActionModule
