#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"
#include "gameplay/task_based/BaseGameplayData.h"
#include "gameplay/task_based/ITaskPurposeData.h"

namespace TaskBasedGameplayFramework::CoreModule::SignalChannels {

// What the task handler announces to the whole scene. The purpose data of a step is valid only
// during the dispatch.
class TBGChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    // An action fulfilled a purpose.
    struct TaskActionDone : Quen::SimpleIoC::Modules::Signals::ASignal<ITaskPurposeData&> {};
    // An action fulfilled none.
    struct TaskActionFail : Quen::SimpleIoC::Modules::Signals::ASignal<ITaskPurposeData&> {};
    // The last task was passed and no permitted task remains.
    struct TaskActionQueueCompleted : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    // The first task was chosen (its gameplay data).
    struct TaskActionInitialized : Quen::SimpleIoC::Modules::Signals::ASignal<Data::BaseGameplayData*> {};
    // A task was passed and the next one made current (the gameplay data of the new one).
    struct TaskActionCompleted : Quen::SimpleIoC::Modules::Signals::ASignal<Data::BaseGameplayData*> {};
};

}  // namespace TaskBasedGameplayFramework::CoreModule::SignalChannels
