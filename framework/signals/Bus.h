#pragma once

#include "framework/signals/ChannelsHub.h"

namespace Quen::SimpleIoC::Modules::Signals {

// The entry to the signal bus: Bus::GetChannel<TaskChannel>().GetSignal<TaskChannel::TaskChanged>()
// reaches the program's one instance of a signal. Cheap enough to evaluate at each use. Main
// thread only.
class Bus {
public:
    template <class C>
    static C& GetChannel() {
        return channels().Get<C>();
    }

    // The program's one channel table (created on first use, never torn down).
    static ChannelsHub& channels();
};

}  // namespace Quen::SimpleIoC::Modules::Signals
