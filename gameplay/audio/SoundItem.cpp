/*
 * Registers the single sound key and the provider interface through which it is read.
 */
#include "gameplay/audio/SoundItem.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::Sounds {

void SoundItem::Reflect(Engine::TypeBuilder<SoundItem>& t) {
    t.Base<Interfaces::ISoundIdentifierProvider>().Field("_soundIdentifier", &SoundItem::_soundIdentifier);
}

}  // namespace CoreFramework::AudioModule::Sounds
