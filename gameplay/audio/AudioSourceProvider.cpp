/*
 * Hands out audio sources by track name and remembers them per track, so that GetCached can reuse
 * an idle one and Dispose can destroy them all. Awake fetches the data provider that maps a track
 * to its mixer group; the factory comes from the scene's "_factory" field.
 */
#include "gameplay/audio/AudioSourceProvider.h"

#include <stdexcept>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/audio/DependencyContainer.h"

namespace CoreFramework::AudioModule::Providers {

void AudioSourceProvider::Reflect(Engine::TypeBuilder<AudioSourceProvider>& t) {
    t.Base<Interfaces::IAudioSourceProvider>().Field("_factory", &AudioSourceProvider::_factory);
}

void AudioSourceProvider::Awake() {
    const Dependencies::DependencyContainer* container = Dependencies::DependencyContainer::Instance();
    if (container == nullptr) {
        Engine::Log::Error("[AudioSourceProvider] No DependencyContainer in the scene: no source can be made", this);
        return;
    }
    _soundDataProvider = container->DataProvider();
}

Engine::Audio::AudioSource* AudioSourceProvider::Get(const std::string& track) {
    Interfaces::ISoundDataProvider* dataProvider = _soundDataProvider.Get();
    Factories::IAudioSourceFactory* factory = _factory.Get();
    // Checked before the object is created, so a provider that is not set up leaves nothing behind
    // in the scene.
    if (dataProvider == nullptr || factory == nullptr) return nullptr;
    Engine::Audio::AudioSource& source = factory->Create(*Engine::GameObject::Create("GameObject"));
    source.SetOutputAudioMixerGroup(&dataProvider->GetAudioMixerGroup(track));
    _audioSources[track].emplace_back(&source);
    return &source;
}

// Does not reserve the source: two calls before the first one plays return the same source.
// Entries whose source was destroyed elsewhere are skipped.
Engine::Audio::AudioSource* AudioSourceProvider::GetCached(const std::string& track) {
    for (const Engine::Ref<Engine::Audio::AudioSource>& source : _audioSources[track]) {
        if (source && !source->isPlaying()) return source.Get();
    }
    return Get(track);
}

// Leaves the data provider and factory in place, so Get works again afterwards and starts from an
// empty table.
void AudioSourceProvider::Dispose() {
    std::vector<std::string> tracks;
    tracks.reserve(_audioSources.size());
    for (const auto& [track, sources] : _audioSources) tracks.push_back(track);
    for (const std::string& track : tracks) {
        auto& sources = _audioSources[track];
        for (const Engine::Ref<Engine::Audio::AudioSource>& source : sources) {
            if (source) Engine::World::Current().Destroy(&source->gameObject());
        }
        sources.clear();
    }
    _audioSources.clear();
}

}  // namespace CoreFramework::AudioModule::Providers
