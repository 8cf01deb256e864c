#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "gameplay/task_based/ITaskAction.h"
#include "gameplay/task_based/TaskPurpose.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule::Data {

// One purpose of a task and the action through which player actions reach it.
class ActionsPurposeData {
public:
    static void Reflect(Engine::TypeBuilder<ActionsPurposeData>& t);

    ActionsPurposeData() = default;
    explicit ActionsPurposeData(Engine::Ref<Data::TaskPurpose> purpose) : _taskPurpose(std::move(purpose)) {}

    // Null when the entry has no purpose (bad content).
    Data::TaskPurpose* TaskPurpose() const { return _taskPurpose.Get(); }
    // The authored action, or a plain TaskAction made on first use. Shared: whoever is handed the
    // action (the actions observer) keeps it valid even when the purposes are replaced.
    const std::shared_ptr<ITaskAction>& TaskAction();
    void ClearActionEvents() { TaskAction()->ClearEvents(); }

private:
    Engine::Ref<Data::TaskPurpose> _taskPurpose;
    std::shared_ptr<ITaskAction> _taskAction;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
