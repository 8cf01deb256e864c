#pragma once

#include "framework/behaviours/IValueSetter.h"
#include "gameplay/task_based/ITaskPurposeData.h"

namespace TaskBasedGameplayFramework::CoreModule {

namespace Data {
class TaskActionPurposeCollection;
}

// Decides which purposes of a collection a player action is tried against, and when the task
// counts as passed. SetValue binds it to a collection and resets its counters; the counters live
// in the modifier asset, so collections that share one share its counters.
class IPurposeOrderModifier : public CoreFramework::CommonBehaviourModule::ValueSetters::IValueSetter<
                                  Data::TaskActionPurposeCollection*> {
public:
    // Whether acting on what `data` names fulfils a purpose; a fulfilled one is counted.
    virtual bool CheckPurpose(ITaskPurposeData& data) = 0;
    virtual bool IsPassed() const = 0;
};

}  // namespace TaskBasedGameplayFramework::CoreModule
