/*
 * Registers the list of sequence steps together with its provider interface, so that content can
 * fill it.
 */
#include "gameplay/audio/SequenceSoundItems.h"

#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::Sounds {

void SequenceSoundItems::Reflect(Engine::TypeBuilder<SequenceSoundItems>& t) {
    t.Base<ISequenceSoundItemsProvider>().Field("_soundItems", &SequenceSoundItems::_soundItems);
}

}  // namespace CoreFramework::AudioModule::Sounds
