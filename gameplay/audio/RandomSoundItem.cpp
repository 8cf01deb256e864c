/*
 * Registers the list of sound keys under its content name and draws one key by random index on
 * each request, keeping no memory of earlier picks.
 */
#include "gameplay/audio/RandomSoundItem.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::AudioModule::Sounds {

void RandomSoundItem::Reflect(Engine::TypeBuilder<RandomSoundItem>& t) {
    t.Base<Interfaces::ISoundIdentifierProvider>().Field("_soundIdentifiers", &RandomSoundItem::_soundIdentifiers);
}

Interfaces::SoundIdentifierRef RandomSoundItem::GetIdentifier() {
    // With an empty list no index would be valid, so the call throws before the draw.
    if (_soundIdentifiers.empty()) throw std::out_of_range("[RandomSoundItem] No sound identifier to pick from");
    const int index = Engine::Random::Range(0, static_cast<int>(_soundIdentifiers.size()));
    return _soundIdentifiers[static_cast<std::size_t>(index)];
}

}  // namespace CoreFramework::AudioModule::Sounds
