/*
 * Declares a channel with a single signal; GameObject is only forward-declared, since the signal
 * carries just a pointer to it.
 */
#pragma once

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Engine {
class GameObject;
}

namespace Curova::Messages {

class AddressableSpawnerChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    // Carries the object just spawned.
    struct SpawnSignal : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::GameObject*> {};
};

}  // namespace Curova::Messages
