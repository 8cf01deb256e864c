#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "gameplay/task_based/BaseTaskData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule::Data {

// The tasks of one mini-game, in authored order.
class TaskDataCollection : public Engine::DataAsset {
public:
    using TaskList = std::vector<Engine::Ref<BaseTaskData>>;

    static void Reflect(Engine::TypeBuilder<TaskDataCollection>& t);

    const TaskList& TaskDatas() const { return _taskDatas; }
    // A fresh list of the tasks in the order they are played.
    virtual TaskList GetTasks() { return _taskDatas; }

protected:
    TaskList _taskDatas;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
