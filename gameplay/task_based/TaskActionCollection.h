#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "gameplay/task_based/TaskActionVisualizer.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// The visualizers of one step, played one after another. The playing tasks hold their own copy
// of the list, so the collection may go before they end; a visualizer destroyed meanwhile is
// skipped.
class TaskActionCollection {
public:
    explicit TaskActionCollection(std::vector<Engine::Ref<TaskActionVisualizer>> taskActionVisualizers)
        : _taskActionVisualizers(std::move(taskActionVisualizers)) {}

    const std::vector<Engine::Ref<TaskActionVisualizer>>& TaskActionVisualizers() const {
        return _taskActionVisualizers;
    }

    Engine::Async::Task<> Correct(Engine::Async::CancellationToken token) const;
    Engine::Async::Task<> Wrong(Engine::Async::CancellationToken token) const;

private:
    std::vector<Engine::Ref<TaskActionVisualizer>> _taskActionVisualizers;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
