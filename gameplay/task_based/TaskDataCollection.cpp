/*
 * Binds the protected task list to the key `_taskDatas`, the name under which asset JSON supplies
 * it.
 */
#include "gameplay/task_based/TaskDataCollection.h"

#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

void TaskDataCollection::Reflect(Engine::TypeBuilder<TaskDataCollection>& t) {
    t.Field("_taskDatas", &TaskDataCollection::_taskDatas);
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
