/*
 * Groups two activation signals without payload, one for a spawnable object and one for the first;
 * neither hands over an object.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Curova::InfinitySpawner {

class InfinitySpawnerChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct ActivateSpawnableObjectSignal : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct ActivateFirstObject : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
};

}  // namespace Curova::InfinitySpawner
