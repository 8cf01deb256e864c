#pragma once

#include <string>
#include <vector>

#include "gameplay/audio/SoundData.h"

namespace CoreFramework::AudioModule::PlayList {

// The sounds of one group for one localization code.
class SoundPlayList {
public:
    static void Reflect(Engine::TypeBuilder<SoundPlayList>& t);

    SoundPlayList() = default;
    // A playlist for `countryCode` with the sound ids of `referencePlayList`, each entry with a new
    // reference to the same clip (to be pointed at the localized clip when authoring). Throws
    // std::invalid_argument when the reference has no entry.
    SoundPlayList(const SoundPlayList& referencePlayList, std::string countryCode);

    const std::string& Localization() const { return _localization; }
    const std::vector<Sounds::SoundData>& GetSoundMap() const { return _soundMap; }
    // The first entry with that sound id, or null.
    const Interfaces::ISoundData* GetSound(const std::string& soundId) const;

private:
    std::string _localization;
    std::vector<Sounds::SoundData> _soundMap;
    std::string _groupId;
};

}  // namespace CoreFramework::AudioModule::PlayList
