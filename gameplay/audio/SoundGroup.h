#pragma once

#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "gameplay/audio/SoundPlayList.h"

namespace CoreFramework::AudioModule::PlayList {

// The sounds of one group id: a default playlist and localized ones.
class SoundGroup : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<SoundGroup>& t);

    const std::string& GetGroupId() const { return _groupId; }
    const SoundPlayList& GetDefaultPlayList() const { return _defaultPlayList; }
    // The default playlist when its code is `localization`, else the first localized playlist
    // with that code, else the default playlist.
    const SoundPlayList& GetPlayList(const std::string& localization) const;

private:
    SoundPlayList _defaultPlayList;
    std::vector<SoundPlayList> _localizedPlayLists;
    std::string _groupId;
};

}  // namespace CoreFramework::AudioModule::PlayList
