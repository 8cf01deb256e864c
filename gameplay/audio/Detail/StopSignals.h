#pragma once

#include "framework/signals/Bus.h"
#include "gameplay/audio/SoundPlayersChannel.h"

namespace CoreFramework::AudioModule::Detail {

// The two stop signals every player hears while it is active.
inline Signals::SoundPlayersChannel::StopSoundGroupSignal& StopSoundGroupSignal() {
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Signals::SoundPlayersChannel>()
        .GetSignal<Signals::SoundPlayersChannel::StopSoundGroupSignal>();
}
inline Signals::SoundPlayersChannel::StopSoundTrackSignal& StopSoundTrackSignal() {
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Signals::SoundPlayersChannel>()
        .GetSignal<Signals::SoundPlayersChannel::StopSoundTrackSignal>();
}

// Adds (or removes) `player`'s StopSoundsGroup and StopSoundTrack as listeners of the signals.
template <class Player>
void SubscribeToStopSignals(Player* player) {
    StopSoundGroupSignal().AddListener(player, &Player::StopSoundsGroup);
    StopSoundTrackSignal().AddListener(player, &Player::StopSoundTrack);
}
template <class Player>
void UnsubscribeFromStopSignals(Player* player) {
    StopSoundGroupSignal().RemoveListener(player, &Player::StopSoundsGroup);
    StopSoundTrackSignal().RemoveListener(player, &Player::StopSoundTrack);
}

}  // namespace CoreFramework::AudioModule::Detail
