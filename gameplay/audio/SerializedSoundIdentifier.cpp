/*
 * Registers the two id strings and the identifier interface, so that an inline content record of
 * this type can serve as a sound key.
 */
#include "gameplay/audio/SerializedSoundIdentifier.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::Sounds {

void SerializedSoundIdentifier::Reflect(Engine::TypeBuilder<SerializedSoundIdentifier>& t) {
    t.Base<Interfaces::ISoundIdentifier>()
        .Field("_groupId", &SerializedSoundIdentifier::_groupId)
        .Field("_soundId", &SerializedSoundIdentifier::_soundId);
}

}  // namespace CoreFramework::AudioModule::Sounds
