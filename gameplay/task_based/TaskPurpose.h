#pragma once

#include "engine/data/DataAsset.h"
#include "gameplay/task_based/ITaskPurposeData.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// One action the player is expected to make, judged against the object acted on.
class TaskPurpose : public Engine::DataAsset {
public:
    // Whether acting on what `data` names fulfils the purpose; never, for a plain purpose.
    virtual bool Passed(ITaskPurposeData& /*data*/) const { return false; }
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
