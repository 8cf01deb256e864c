#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace CoreFramework::SpawnerModule::SignalChannels {

// Signals for scene wiring of spawners (through the signal bridges); nothing in code sends them.
class SpawnerChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct SpawnObjects : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct SpawnObjectsCount : Quen::SimpleIoC::Modules::Signals::ASignal<int> {};
};

}  // namespace CoreFramework::SpawnerModule::SignalChannels
