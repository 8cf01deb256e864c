#pragma once

#include "engine/data/TypeBuilder.h"
#include "framework/utils_module/ArrayExtension.h"
#include "gameplay/task_based/TaskDataCollection.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// Plays its tasks in a new random order each time (the engine's random generator).
class TaskDataCollectionShuffled : public TaskDataCollection {
public:
    static void Reflect(Engine::TypeBuilder<TaskDataCollectionShuffled>& t) { t.Base<TaskDataCollection>(); }

    // Shuffles the asset's own list in place, so the order stays in the asset until the next
    // shuffle, and returns a copy of it.
    TaskList GetTasks() override {
        return Quen::CoreFramework::UtilsModule::Extensions::ArrayExtension::Shuffle(_taskDatas);
    }
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
