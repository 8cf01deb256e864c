/*
 * Describes the invoker to the type system, with DoAction exposed by name so that scene data can
 * refer to it.
 */
#include "gameplay/task_based/TaskActionInvoker.h"

#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::CoreModule {

void TaskActionInvoker::Reflect(Engine::TypeBuilder<TaskActionInvoker>& t) {
    t.Base<IActionInvoker>().Method("DoAction", &TaskActionInvoker::DoAction);
}

}  // namespace TaskBasedGameplayFramework::CoreModule
