#pragma once

#include <string>

#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace CoreFramework::AudioModule::Signals {

// Stop requests to the sound players. Every active player stops on a group id of its latest
// sound or on its own track; the sound id signal is for scene wiring only.
class SoundPlayersChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    struct StopSoundGroupSignal : Quen::SimpleIoC::Modules::Signals::ASignal<std::string> {};
    struct StopSoundItemSignal : Quen::SimpleIoC::Modules::Signals::ASignal<std::string> {};
    struct StopSoundTrackSignal : Quen::SimpleIoC::Modules::Signals::ASignal<std::string> {};
};

}  // namespace CoreFramework::AudioModule::Signals
