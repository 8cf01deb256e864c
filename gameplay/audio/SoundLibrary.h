#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "gameplay/audio/GroupSet.h"
#include "gameplay/audio/SoundGroup.h"

namespace CoreFramework::AudioModule {

// Every sound of the game by key: group sets as authored and their flattened group list, which
// all look-ups use, and the mixer whose groups are the tracks.
class SoundLibrary : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<SoundLibrary>& t);

    Engine::Audio::AudioMixer* GetAudioMixer() const { return _audioMixer.Get(); }
    const std::vector<std::string>& Localizations() const { return _localizations; }
    const std::vector<Engine::Ref<PlayList::GroupSet>>& GroupSets() const { return _groupSets; }
    const std::vector<Engine::Ref<PlayList::SoundGroup>>& Groups() const { return _groups; }

    // The first group of the flattened list with that id, or null.
    const PlayList::SoundGroup* GetSoundGroup(const std::string& groupId) const;
    // Rebuilds the flattened list from the sets, in set order then group order. A missing set or
    // group logs a warning and keeps the list as it was.
    void UpdateGroups();

private:
    Engine::Ref<Engine::Audio::AudioMixer> _audioMixer;
    std::vector<std::string> _localizations;
    std::vector<Engine::Ref<PlayList::GroupSet>> _groupSets;
    std::vector<Engine::Ref<PlayList::SoundGroup>> _groups;
};

}  // namespace CoreFramework::AudioModule
