/*
 * Turns a sound key into a playlist entry in two steps: the group id selects a group of the
 * library, then the sound id selects an entry in one playlist of that group. A missing library,
 * group, mixer or track throws std::out_of_range, while a sound that the chosen playlist lacks
 * comes back as null.
 */
#include "gameplay/audio/SoundDataProvider.h"

#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/audio/SoundLibrary.h"

namespace CoreFramework::AudioModule::Providers {

void SoundDataProvider::Reflect(Engine::TypeBuilder<SoundDataProvider>& t) {
    t.Base<Interfaces::ISoundDataProvider>().Field("_library", &SoundDataProvider::_library);
}

const Interfaces::ISoundData* SoundDataProvider::Get(const Interfaces::ISoundIdentifier& identifier) {
    return RequireGroup(identifier.GetGroupId()).GetDefaultPlayList().GetSound(identifier.GetSoundId());
}

const Interfaces::ISoundData* SoundDataProvider::Get(const Interfaces::ISoundIdentifier& identifier,
                                                     const std::string& countryCode) {
    // The fallback to the default playlist works per playlist, not per sound: if the "de" playlist
    // exists but has no "Cat", the result is null even when the default has one.
    return RequireGroup(identifier.GetGroupId()).GetPlayList(countryCode).GetSound(identifier.GetSoundId());
}

Engine::Audio::AudioMixerGroup& SoundDataProvider::GetAudioMixerGroup(const std::string& track) {
    const Engine::Audio::AudioMixer* mixer = RequireLibrary().GetAudioMixer();
    if (mixer == nullptr) throw std::out_of_range("[SoundDataProvider] The sound library has no audio mixer");
    const auto groups = mixer->FindMatchingGroups(track);
    if (groups.empty()) throw std::out_of_range("[SoundDataProvider] No mixer group for track '" + track + "'");
    // Several mixer groups may match a track; the first one is taken.
    return *groups.front();
}

const PlayList::SoundGroup& SoundDataProvider::RequireGroup(const std::string& groupId) const {
    const PlayList::SoundGroup* group = RequireLibrary().GetSoundGroup(groupId);
    if (group == nullptr) throw std::out_of_range("[SoundDataProvider] No sound group '" + groupId + "'");
    return *group;
}

const SoundLibrary& SoundDataProvider::RequireLibrary() const {
    const SoundLibrary* library = _library.Get();
    if (library == nullptr) throw std::out_of_range("[SoundDataProvider] No sound library set");
    return *library;
}

}  // namespace CoreFramework::AudioModule::Providers
