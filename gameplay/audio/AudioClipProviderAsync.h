#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/AsyncOperationHandle.h"
#include "gameplay/audio/IAudioClipProviderAsync.h"
#include "gameplay/audio/ISoundDataProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Providers {

// Loads clips as addressable assets, once per identifier object, and keeps their handles until a
// Dispose releases them. Takes the sound data provider of the scene's DependencyContainer when it
// wakes; without one it logs an error and every Get fails.
class AudioClipProviderAsync : public Engine::Behaviour, public Interfaces::IAudioClipProviderAsync {
public:
    static void Reflect(Engine::TypeBuilder<AudioClipProviderAsync>& t);

    // Requests for one identifier object share its handle while it is valid; another object with
    // the same ids loads of its own. Fails when the library cannot resolve the key, and when the
    // handle was released while this component was inactive.
    Engine::Async::Task<Engine::Ref<Engine::Audio::AudioClip>> Get(Interfaces::SoundIdentifierRef soundIdentifier) override;
    // Releases the first cached clip, in table order, whose key has the sound id of `clip` and
    // whose load succeeded. Loads in progress and failed loads are never released.
    void Dispose(const Interfaces::ISoundIdentifier& clip) override;
    // Later loads take the playlist of `countryCode` (the default playlist where none carries it);
    // cached clips stay.
    void SetLocalization(std::string countryCode);

    void Awake() override;

private:
    using ClipHandle = Engine::AsyncOperationHandle<Engine::Audio::AudioClip>;
    using ClipLookup = const Engine::AssetReference& (AudioClipProviderAsync::*)(const Interfaces::ISoundIdentifier&);

    // A slot of the table. Freed slots are taken again by later entries, the most recently freed
    // first, which sets the order Dispose walks.
    struct Entry {
        Interfaces::SoundIdentifierRef key;
        ClipHandle handle;
        bool used = false;
    };

    ClipHandle GetLoadOperation(const Interfaces::SoundIdentifierRef& id);
    Entry* Find(const Interfaces::SoundIdentifierRef& id);
    void Add(Interfaces::SoundIdentifierRef id, ClipHandle handle);

    const Engine::AssetReference& GetClipAssetReference(const Interfaces::ISoundIdentifier& id);
    const Engine::AssetReference& GetLocalisedClipAssetReference(const Interfaces::ISoundIdentifier& id);
    static const Engine::AssetReference& ReferenceOf(const Interfaces::ISoundData* data,
                                                     const Interfaces::ISoundIdentifier& id);
    Interfaces::ISoundDataProvider& RequireDataProvider() const;

    static constexpr std::size_t kInitialCapacity = 50;

    Engine::Ref<Interfaces::ISoundDataProvider> _soundDataProvider;
    std::vector<Entry> _asyncOperations;
    std::vector<std::size_t> _freeSlots;
    ClipLookup _getClipAssetReference = &AudioClipProviderAsync::GetClipAssetReference;
    std::string _countryCode;
};

}  // namespace CoreFramework::AudioModule::Providers
