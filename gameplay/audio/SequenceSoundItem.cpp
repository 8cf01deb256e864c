/*
 * Binds the sound key, delay and volume of a sequence step to the names content uses, so these
 * strings must match the authored data.
 */
#include "gameplay/audio/SequenceSoundItem.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::Sounds {

void SequenceSoundItem::Reflect(Engine::TypeBuilder<SequenceSoundItem>& t) {
    t.Base<Interfaces::ISoundIdentifierProvider>()
        .Field("_soundIdentifier", &SequenceSoundItem::_soundIdentifier)
        .Field("_startDelay", &SequenceSoundItem::_startDelay)
        .Field("_volume", &SequenceSoundItem::_volume);
}

}  // namespace CoreFramework::AudioModule::Sounds
