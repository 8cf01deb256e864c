#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/IDisposable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/audio/IAudioSourceFactory.h"
#include "gameplay/audio/IAudioSourceProvider.h"
#include "gameplay/audio/ISoundDataProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Providers {

// Makes audio sources through its factory, each routed to its track's mixer group, and destroys
// those still there when it becomes inactive. Takes the sound data provider of the scene's
// DependencyContainer when it wakes; without one it logs an error and makes no source.
class AudioSourceProvider : public Engine::Behaviour,
                            public Interfaces::IAudioSourceProvider,
                            public Engine::Async::IDisposable {
public:
    static void Reflect(Engine::TypeBuilder<AudioSourceProvider>& t);

    // Throws when the track names no mixer group (the factory's object then stays, unregistered).
    Engine::Audio::AudioSource* Get(const std::string& track) override;
    Engine::Audio::AudioSource* GetCached(const std::string& track) override;
    void Dispose() override;

    void Awake() override;
    void OnDisable() override { Dispose(); }

private:
    Engine::Ref<Factories::IAudioSourceFactory> _factory;
    Engine::Ref<Interfaces::ISoundDataProvider> _soundDataProvider;
    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::Audio::AudioSource>>> _audioSources;
};

}  // namespace CoreFramework::AudioModule::Providers
