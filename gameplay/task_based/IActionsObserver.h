#pragma once

#include <memory>

#include "gameplay/task_based/ITaskAction.h"

namespace TaskBasedGameplayFramework::CoreModule {

// Hands player actions to the action of the current purpose; the task handler points it at each
// new purpose.
class IActionsObserver {
public:
    virtual ~IActionsObserver() = default;
    virtual void SetAction(std::shared_ptr<ITaskAction> action) = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
