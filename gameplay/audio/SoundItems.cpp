/*
 * Registers the key list; its content name is singular although it holds several keys.
 */
#include "gameplay/audio/SoundItems.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::Sounds {

void SoundItems::Reflect(Engine::TypeBuilder<SoundItems>& t) {
    t.Field("_soundIdentifier", &SoundItems::_soundIdentifier);
}

}  // namespace CoreFramework::AudioModule::Sounds
