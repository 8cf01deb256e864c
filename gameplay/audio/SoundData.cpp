/*
 * Registers an entry's clip reference and ids with both of its interfaces, so one content record
 * can serve as sound data or as a bare key.
 */
#include "gameplay/audio/SoundData.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::Sounds {

void SoundData::Reflect(Engine::TypeBuilder<SoundData>& t) {
    t.Base<Interfaces::ISoundData>()
        .Base<Interfaces::ISoundIdentifier>()
        .Field("_soundAssetReference", &SoundData::_soundAssetReference)
        .Field("_groupId", &SoundData::_groupId)
        .Field("_soundId", &SoundData::_soundId);
}

}  // namespace CoreFramework::AudioModule::Sounds
