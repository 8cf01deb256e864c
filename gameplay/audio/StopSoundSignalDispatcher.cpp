/*
 * Turns calls from scene content into signals on the sound players' channel. Each method sends one
 * configured string, and nothing comes back, so the sender does not learn whether a player
 * stopped.
 */
#include "gameplay/audio/StopSoundSignalDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "gameplay/audio/SoundPlayersChannel.h"

namespace CoreFramework::AudioModule::Signals {
namespace {

template <class Signal>
const Signal& SignalOf() {
    // Looked up anew for each dispatch; the reference is used at once and not kept.
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<SoundPlayersChannel>().GetSignal<Signal>();
}

}  // namespace

void StopSoundSignalDispatcher::Reflect(Engine::TypeBuilder<StopSoundSignalDispatcher>& t) {
    t.Field("_soundIdentifier", &StopSoundSignalDispatcher::_soundIdentifier)
        .Field("_track", &StopSoundSignalDispatcher::_track)
        .Method("StopGroup", &StopSoundSignalDispatcher::StopGroup)
        .Method("StopSound", &StopSoundSignalDispatcher::StopSound)
        .Method("StopTrack", &StopSoundSignalDispatcher::StopTrack);
}

// With the group "animals" and the sound "Purr" configured, this sends "animals", so a player
// whose latest sound is Meow of that group stops too.
void StopSoundSignalDispatcher::StopGroup() {
    SignalOf<SoundPlayersChannel::StopSoundGroupSignal>().Dispatch(_soundIdentifier.GetGroupId());
}

void StopSoundSignalDispatcher::StopSound() {
    SignalOf<SoundPlayersChannel::StopSoundItemSignal>().Dispatch(_soundIdentifier.GetSoundId());
}

void StopSoundSignalDispatcher::StopTrack() {
    SignalOf<SoundPlayersChannel::StopSoundTrackSignal>().Dispatch(_track);
}

}  // namespace CoreFramework::AudioModule::Signals
