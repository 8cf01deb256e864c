#pragma once

#include "engine/core/Ref.h"
#include "gameplay/task_based/Detail/BaseTaskVisualizationHandler.h"
#include "gameplay/task_based/TaskHandler.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule {

// Plays the reactions of one task handler, heard on its own events while active.
class SingleTaskVisualizationHandler : public Detail::BaseTaskVisualizationHandler {
public:
    static void Reflect(Engine::TypeBuilder<SingleTaskVisualizationHandler>& t);

    SingleTaskVisualizationHandler() : BaseTaskVisualizationHandler("[SingleTaskVisualizationHandler]") {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<TaskHandler> _taskHandler;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
