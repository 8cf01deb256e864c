/*
 * Registers a group's playlists and id, and chooses the playlist for a localization code by exact
 * comparison.
 */
#include "gameplay/audio/SoundGroup.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::PlayList {

void SoundGroup::Reflect(Engine::TypeBuilder<SoundGroup>& t) {
    t.Field("_defaultPlayList", &SoundGroup::_defaultPlayList)
        .Field("_localizedPlayLists", &SoundGroup::_localizedPlayLists)
        .Field("_groupId", &SoundGroup::_groupId);
}

const SoundPlayList& SoundGroup::GetPlayList(const std::string& localization) const {
    // The default is compared first, so a localized playlist with the same code is not reached.
    if (_defaultPlayList.Localization() == localization) return _defaultPlayList;
    for (const SoundPlayList& playList : _localizedPlayLists) {
        if (playList.Localization() == localization) return playList;
    }
    // An unknown code is no error; the caller gets the default.
    return _defaultPlayList;
}

}  // namespace CoreFramework::AudioModule::PlayList
