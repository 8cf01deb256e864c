/*
 * Turns a sound identifier into a loaded clip and keeps the load's handle in a slot table, so a
 * later request for the same identifier object needs no second load. On a miss, Get resolves the
 * identifier through the data provider to an asset reference and starts an addressable load.
 * Dispose empties a slot and puts its index on a free list, which Add drains before it grows the
 * table. Awake has to run before the first Get, since it supplies the data provider.
 */
#include "gameplay/audio/AudioClipProviderAsync.h"

#include <stdexcept>

#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Addressables.h"
#include "gameplay/audio/DependencyContainer.h"

namespace CoreFramework::AudioModule::Providers {

using Interfaces::ISoundIdentifier;
using Interfaces::SoundIdentifierRef;

void AudioClipProviderAsync::Reflect(Engine::TypeBuilder<AudioClipProviderAsync>& t) {
    t.Base<Interfaces::IAudioClipProviderAsync>().Method("SetLocalization", &AudioClipProviderAsync::SetLocalization);
}

void AudioClipProviderAsync::Awake() {
    _asyncOperations.reserve(kInitialCapacity);
    const Dependencies::DependencyContainer* container = Dependencies::DependencyContainer::Instance();
    if (container == nullptr) {
        Engine::Log::Error("[AudioClipProviderAsync] No DependencyContainer in the scene: no clip can be loaded", this);
        return;
    }
    _soundDataProvider = container->DataProvider();
}

// A member coroutine: its waits end when this component is destroyed.
Engine::Async::Task<Engine::Ref<Engine::Audio::AudioClip>> AudioClipProviderAsync::Get(SoundIdentifierRef soundIdentifier) {
    // Thrown inside the coroutine, this error and those of the lookup below reach the caller as a
    // faulted task, not out of the call itself.
    if (!soundIdentifier) throw std::invalid_argument("[AudioClipProviderAsync] No sound identifier");
    ClipHandle handle;
    // A handle released before this coroutine resumes is invalid, so the loop asks again while the
    // component is active; an inactive one leaves the loop and throws below. A failed load keeps a
    // valid handle, so it is not retried and yields an empty clip.
    do {
        handle = GetLoadOperation(soundIdentifier);
        if (Find(soundIdentifier) == nullptr) Add(soundIdentifier, handle);
        // An invalid handle reads as done (failed). The predicate reads the frame's own handle, which
        // lives while the frame waits.
        if (!handle.IsDone()) co_await Engine::Async::WaitUntil([&handle] { return handle.IsDone(); });
    } while (isActiveAndEnabled() && !handle.IsValid());
    if (!handle.IsValid()) {
        throw std::runtime_error("[AudioClipProviderAsync] The clip of '" + soundIdentifier->GetSoundId() +
                                 "' was released while it loaded");
    }
    co_return Engine::Ref<Engine::Audio::AudioClip>(handle.Result());
}

void AudioClipProviderAsync::Dispose(const ISoundIdentifier& clip) {
    for (std::size_t slot = 0; slot < _asyncOperations.size(); ++slot) {
        Entry& entry = _asyncOperations[slot];
        if (!entry.used || !entry.key || entry.key->GetSoundId() != clip.GetSoundId()) continue;
        if (!entry.handle.IsValid() || entry.handle.Status() != Engine::AsyncOperationStatus::Succeeded) continue;
        Engine::Addressables::Release(entry.handle);
        // The slot is reset in place, not erased, because erasing would shift the later slots and
        // make the indices in _freeSlots wrong.
        entry = Entry{};
        _freeSlots.push_back(slot);
        return;
    }
}

void AudioClipProviderAsync::SetLocalization(std::string countryCode) {
    _countryCode = std::move(countryCode);
    _getClipAssetReference = &AudioClipProviderAsync::GetLocalisedClipAssetReference;
}

AudioClipProviderAsync::ClipHandle AudioClipProviderAsync::GetLoadOperation(const SoundIdentifierRef& id) {
    if (const Entry* entry = Find(id); entry != nullptr && entry->handle.IsValid()) return entry->handle;
    return Engine::Addressables::LoadAssetAsync<Engine::Audio::AudioClip>((this->*_getClipAssetReference)(*id));
}

// The result points into the vector, so it must not be kept across an Add, which may reallocate.
AudioClipProviderAsync::Entry* AudioClipProviderAsync::Find(const SoundIdentifierRef& id) {
    for (Entry& entry : _asyncOperations) {
        if (entry.used && Interfaces::IsSameIdentifier(entry.key, id)) return &entry;
    }
    return nullptr;
}

// Does not look for duplicates: Get calls it only after Find returned null. If slot 0 and then
// slot 2 were freed, the next entry goes into 2 and the one after it into 0.
void AudioClipProviderAsync::Add(SoundIdentifierRef id, ClipHandle handle) {
    Entry entry{std::move(id), std::move(handle), true};
    if (_freeSlots.empty()) {
        _asyncOperations.push_back(std::move(entry));
        return;
    }
    _asyncOperations[_freeSlots.back()] = std::move(entry);
    _freeSlots.pop_back();
}

const Engine::AssetReference& AudioClipProviderAsync::GetClipAssetReference(const ISoundIdentifier& id) {
    return ReferenceOf(RequireDataProvider().Get(id), id);
}

const Engine::AssetReference& AudioClipProviderAsync::GetLocalisedClipAssetReference(const ISoundIdentifier& id) {
    return ReferenceOf(RequireDataProvider().Get(id, _countryCode), id);
}

const Engine::AssetReference& AudioClipProviderAsync::ReferenceOf(const Interfaces::ISoundData* data,
                                                                  const ISoundIdentifier& id) {
    if (data == nullptr) {
        throw std::out_of_range("[AudioClipProviderAsync] No sound '" + id.GetSoundId() + "' in group '" +
                                id.GetGroupId() + "'");
    }
    return data->GetAssetReference();
}

// Keeps two failures apart: a missing provider is a runtime_error here, while a provider that
// knows no such sound ends as out_of_range in ReferenceOf.
Interfaces::ISoundDataProvider& AudioClipProviderAsync::RequireDataProvider() const {
    Interfaces::ISoundDataProvider* provider = _soundDataProvider.Get();
    if (provider == nullptr) throw std::runtime_error("[AudioClipProviderAsync] No sound data provider");
    return *provider;
}

}  // namespace CoreFramework::AudioModule::Providers
