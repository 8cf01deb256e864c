/*
 * Makes a localized copy of a playlist and finds sounds in it by id. The copying constructor gives
 * each new entry the same clip key and sound id as the reference, but the group id of the
 * reference's first entry, which also becomes the playlist's own.
 */
#include "gameplay/audio/SoundPlayList.h"

#include <stdexcept>

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::PlayList {

void SoundPlayList::Reflect(Engine::TypeBuilder<SoundPlayList>& t) {
    t.Field("_localization", &SoundPlayList::_localization)
        .Field("_soundMap", &SoundPlayList::_soundMap)
        .Field("_groupId", &SoundPlayList::_groupId);
}

SoundPlayList::SoundPlayList(const SoundPlayList& referencePlayList, std::string countryCode)
    : _localization(std::move(countryCode)) {
    // Must come before front(), which is undefined on an empty vector.
    if (referencePlayList._soundMap.empty()) {
        throw std::invalid_argument("[SoundPlayList] The reference playlist has no sound to copy");
    }
    _soundMap.reserve(8);
    _groupId = referencePlayList._soundMap.front().GetGroupId();
    for (const Sounds::SoundData& entry : referencePlayList._soundMap) {
        _soundMap.emplace_back(Engine::AssetReference{entry.GetAssetReference().RuntimeKey()}, _groupId,
                               entry.GetSoundId());
    }
}

// The pointer leads into _soundMap, so it is valid only while this playlist lives and its entries
// stay in place.
const Interfaces::ISoundData* SoundPlayList::GetSound(const std::string& soundId) const {
    for (const Sounds::SoundData& entry : _soundMap) {
        if (entry.GetSoundId() == soundId) return &entry;
    }
    return nullptr;
}

}  // namespace CoreFramework::AudioModule::PlayList
