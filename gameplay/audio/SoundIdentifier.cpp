/*
 * Registers the two id strings and the identifier interface, so a scene component can be
 * referenced as a sound key.
 */
#include "gameplay/audio/SoundIdentifier.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::Sounds {

void SoundIdentifier::Reflect(Engine::TypeBuilder<SoundIdentifier>& t) {
    t.Base<Interfaces::ISoundIdentifier>()
        .Field("_groupId", &SoundIdentifier::_groupId)
        .Field("_soundId", &SoundIdentifier::_soundId);
}

}  // namespace CoreFramework::AudioModule::Sounds
