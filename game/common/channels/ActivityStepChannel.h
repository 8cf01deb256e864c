/*
 * Declares a signal channel for the start and end of activity steps and for actions, told apart by
 * signal type.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {
// A forward declaration is enough, as the signals name this type only by reference.
class IdentifiersData;
}

namespace Curova::ActivityStepSystem {

class ActivityStepChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    // Both carry the step's identifiers.
    struct ActivityStepStartSignal
        : Quen::SimpleIoC::Modules::Signals::ASignal<
              const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData&> {};
    struct ActivityStepEndSignal : Quen::SimpleIoC::Modules::Signals::ASignal<
                                       const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData&> {
    };
    // From here on the signals carry no data, so a listener learns only that they happened.
    struct ActionDoneSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct ActionStartSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct ActionCompletedSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::ActivityStepSystem
