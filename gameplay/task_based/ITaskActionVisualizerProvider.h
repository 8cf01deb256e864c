#pragma once

#include <optional>

#include "gameplay/task_based/ITaskPurposeData.h"
#include "gameplay/task_based/TaskActionCollection.h"

namespace TaskBasedGameplayFramework::CoreModule {

// Finds the visualizers of the objects a done or failed step names.
class ITaskActionVisualizerProvider {
public:
    virtual ~ITaskActionVisualizerProvider() = default;
    // None when there is nothing to play. `data` is read during the call only.
    virtual std::optional<Data::TaskActionCollection> GetActionVisualizers(ITaskPurposeData& data) = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
