/*
 * Ties each class of the audio module to the dotted name that content files use for it: "type" for
 * scene components, "$type" for assets and inline records. Engine audio and platform types are
 * registered first, then the module's data classes, its components, and last the signal channel
 * with its signals. A class left out here cannot be named in a scene or an asset.
 */
#include "gameplay/audio/AudioModuleTypes.h"

#include <string>

#include "engine/audio/AudioTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/PlatformTypes.h"
#include "framework/signals/SignalTypes.h"
#include "gameplay/audio/AudioClipProviderAsync.h"
#include "gameplay/audio/AudioSourceFactory.h"
#include "gameplay/audio/AudioSourceProvider.h"
#include "gameplay/audio/DependencyContainer.h"
#include "gameplay/audio/GroupSet.h"
#include "gameplay/audio/LoopedSequencedSoundPlayer.h"
#include "gameplay/audio/LoopedSoundPlayer.h"
#include "gameplay/audio/RandomSoundItem.h"
#include "gameplay/audio/SequenceSoundItem.h"
#include "gameplay/audio/SequenceSoundItems.h"
#include "gameplay/audio/SerializedSoundIdentifier.h"
#include "gameplay/audio/SoundDataProvider.h"
#include "gameplay/audio/SoundGroup.h"
#include "gameplay/audio/SoundIdentifier.h"
#include "gameplay/audio/SoundItem.h"
#include "gameplay/audio/SoundItems.h"
#include "gameplay/audio/SoundLibrary.h"
#include "gameplay/audio/SoundPlayList.h"
#include "gameplay/audio/SoundPlayer.h"
#include "gameplay/audio/SoundPlayersChannel.h"
#include "gameplay/audio/SoundPreloader.h"
#include "gameplay/audio/StopSoundSignalDispatcher.h"

namespace CoreFramework::AudioModule {

void RegisterAudioModuleTypes(Engine::TypeRegistry& registry) {
    Engine::Audio::RegisterAudioTypes(registry);
    Engine::RegisterPlatformTypes(registry);
    // Prefix of every name below. The names are plain strings, independent of the C++ identifiers:
    // renaming a class leaves content working, while changing a string breaks each file that uses
    // the old one.
    const std::string ns = "CoreFramework.AudioModule.";

    // Library assets. A library file gives "CoreFramework.AudioModule.SoundLibrary" as its "$type"
    // and lists group files, which give the SoundGroup name as theirs.
    registry.Register<SoundLibrary>(ns + "SoundLibrary");
    registry.Register<PlayList::GroupSet>(ns + "PlayList.GroupSet");
    registry.Register<PlayList::SoundGroup>(ns + "PlayList.SoundGroup");
    registry.Register<PlayList::SoundPlayList>(ns + "PlayList.SoundPlayList");

    // Sound records and identifiers. SerializedSoundIdentifier can be written inline, with its
    // "$type", a "_groupId" and a "_soundId".
    registry.Register<Sounds::SoundData>(ns + "Sounds.SoundData");
    registry.Register<Sounds::SoundIdentifier>(ns + "Sounds.SoundIdentifier");
    registry.Register<Sounds::SerializedSoundIdentifier>(ns + "Sounds.SerializedSoundIdentifier");
    registry.Register<Sounds::SoundItem>(ns + "Sounds.SoundItem");
    registry.Register<Sounds::RandomSoundItem>(ns + "Sounds.RandomSoundItem");
    registry.Register<Sounds::SequenceSoundItem>(ns + "Sounds.SequenceSoundItem");
    registry.Register<Sounds::SequenceSoundItems>(ns + "Sounds.SequenceSoundItems");
    registry.Register<Sounds::SoundItems>(ns + "Sounds.SoundItems");

    // Scene components. Their names also serve in references that pick one component of an object,
    // such as "#audio/CoreFramework.AudioModule.Factories.AudioSourceFactory".
    registry.Register<Providers::SoundDataProvider>(ns + "Providers.SoundDataProvider");
    registry.Register<Providers::AudioClipProviderAsync>(ns + "Providers.AudioClipProviderAsync");
    registry.Register<Providers::AudioSourceProvider>(ns + "Providers.AudioSourceProvider");
    registry.Register<Factories::AudioSourceFactory>(ns + "Factories.AudioSourceFactory");
    registry.Register<Dependencies::DependencyContainer>(ns + "Dependencies.DependencyContainer");
    registry.Register<Loaders::SoundPreloader>(ns + "Loaders.SoundPreloader");

    registry.Register<Players::SoundPlayer>(ns + "Players.SoundPlayer");
    registry.Register<Players::LoopedSoundPlayer>(ns + "Players.LoopedSoundPlayer");
    registry.Register<Players::LoopedSequencedSoundPlayer>(ns + "Players.LoopedSequencedSoundPlayer");
    registry.Register<Signals::StopSoundSignalDispatcher>(ns + "Signals.StopSoundSignalDispatcher");

    using Signals::SoundPlayersChannel;
    // The signals are nested in the channel, so they are given by short name and registered under
    // the channel's: StopSoundTrackSignal becomes
    // "CoreFramework.AudioModule.Signals.SoundPlayersChannel+StopSoundTrackSignal".
    Quen::SimpleIoC::Modules::Signals::ChannelRegistration<SoundPlayersChannel>(registry, ns + "Signals.SoundPlayersChannel")
        .Signal<SoundPlayersChannel::StopSoundGroupSignal>("StopSoundGroupSignal")
        .Signal<SoundPlayersChannel::StopSoundItemSignal>("StopSoundItemSignal")
        .Signal<SoundPlayersChannel::StopSoundTrackSignal>("StopSoundTrackSignal");
}

}  // namespace CoreFramework::AudioModule
