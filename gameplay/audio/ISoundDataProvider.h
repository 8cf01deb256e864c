#pragma once

#include <string>

#include "gameplay/audio/ISoundData.h"

namespace Engine::Audio {
class AudioMixerGroup;
}

namespace CoreFramework::AudioModule::Interfaces {

// Resolves keys to clip references and tracks to mixer groups. The results live as long as the
// library's assets (the whole run).
class ISoundDataProvider {
public:
    virtual ~ISoundDataProvider() = default;
    // The entry of the group's default playlist; null when the playlist has no such sound.
    // Throws std::out_of_range when no group has the identifier's group id.
    virtual const ISoundData* Get(const ISoundIdentifier& identifier) = 0;
    // The same in the playlist of `countryCode` (the default playlist when none carries it).
    virtual const ISoundData* Get(const ISoundIdentifier& identifier, const std::string& countryCode) = 0;
    // The first mixer group matching `track` as a group path; throws std::out_of_range for none.
    virtual Engine::Audio::AudioMixerGroup& GetAudioMixerGroup(const std::string& track) = 0;
};

}  // namespace CoreFramework::AudioModule::Interfaces
