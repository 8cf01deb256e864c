#pragma once

namespace Engine {
class TypeRegistry;
}

namespace CoreFramework::AudioModule {

// Registers the audio module's library assets, identifiers, providers, players, channel and
// signals ("CoreFramework.AudioModule.Players.SoundPlayer",
// "CoreFramework.AudioModule.Signals.SoundPlayersChannel+StopSoundTrackSignal" ...), and the
// engine's audio and platform types they rest on.
void RegisterAudioModuleTypes(Engine::TypeRegistry& registry);

}  // namespace CoreFramework::AudioModule
