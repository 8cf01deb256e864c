/*
 * Ties a sound key to the reference of its clip, so that a look-up by key can end in something
 * loadable. The values come from content through reflection or from the constructor.
 */
#pragma once

#include <string>

#include "engine/platform/AssetReference.h"
#include "gameplay/audio/ISoundData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::AudioModule::Sounds {

// One entry of a playlist: a key and the addressable reference of its clip.
class SoundData : public Interfaces::ISoundData {
public:
    static void Reflect(Engine::TypeBuilder<SoundData>& t);

    SoundData() = default;
    SoundData(Engine::AssetReference sound, std::string groupId, std::string soundId)
        : _soundAssetReference(std::move(sound)), _groupId(std::move(groupId)), _soundId(std::move(soundId)) {}

    // Hands out the stored reference only; nothing is loaded here, and the result must not outlive
    // this entry.
    const Engine::AssetReference& GetAssetReference() const override { return _soundAssetReference; }
    const std::string& GetGroupId() const override { return _groupId; }
    const std::string& GetSoundId() const override { return _soundId; }

private:
    Engine::AssetReference _soundAssetReference;
    std::string _groupId;
    std::string _soundId;
};

}  // namespace CoreFramework::AudioModule::Sounds
