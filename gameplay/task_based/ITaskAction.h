#pragma once

#include "engine/delegates/Listener.h"
#include "gameplay/task_based/ITaskPurposeData.h"

namespace TaskBasedGameplayFramework::CoreModule {

// The action of one purpose: a player action on an object reaches the current task through it.
class ITaskAction {
public:
    using CompleteListener = Engine::Listener<ITaskPurposeData&>;

    virtual ~ITaskAction() = default;

    virtual void AddActionComplete(CompleteListener listener) = 0;
    virtual void RemoveActionComplete(const CompleteListener& listener) = 0;
    // Raises ActionComplete with `data`, valid for the call.
    virtual void DoAction(ITaskPurposeData& data) = 0;
    // Drops every listener of ActionComplete.
    virtual void ClearEvents() = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
