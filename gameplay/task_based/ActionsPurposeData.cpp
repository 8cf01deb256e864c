/*
 * Binds a purpose entry's two fields and supplies its action on demand.
 */
#include "gameplay/task_based/ActionsPurposeData.h"

#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/TaskAction.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

void ActionsPurposeData::Reflect(Engine::TypeBuilder<ActionsPurposeData>& t) {
    t.Field("_taskPurpose", &ActionsPurposeData::_taskPurpose)
        .Field("_taskAction", &ActionsPurposeData::_taskAction);
}

const std::shared_ptr<ITaskAction>& ActionsPurposeData::TaskAction() {
    // The new action is stored, so listeners added through one call and cleared through a later
    // one concern the same object.
    if (!_taskAction) _taskAction = std::make_shared<Data::TaskAction>();
    return _taskAction;
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
