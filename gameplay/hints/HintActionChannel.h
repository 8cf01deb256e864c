#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace HintFramework::CoreModule::Messaging {

// Tells hint holders that the action a hint was about has happened, by the identifiers of what
// was acted on.
class HintActionChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct InvokeSignal : Quen::SimpleIoC::Modules::Signals::ASignal<
                              const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData&> {};
};

}  // namespace HintFramework::CoreModule::Messaging
