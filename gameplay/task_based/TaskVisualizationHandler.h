#pragma once

#include "gameplay/task_based/Detail/BaseTaskVisualizationHandler.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule {

// Plays the reactions of whatever task handler announces on TBGChannel, while active.
class TaskVisualizationHandler : public Detail::BaseTaskVisualizationHandler {
public:
    static void Reflect(Engine::TypeBuilder<TaskVisualizationHandler>& t);

    TaskVisualizationHandler() : BaseTaskVisualizationHandler("[TaskVisualizationHandler]") {}

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
