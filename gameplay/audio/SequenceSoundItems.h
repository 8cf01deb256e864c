/*
 * Keeps references to sequence steps in a list and lends that list to callers through the provider
 * interface.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/audio/ISequenceSoundItemsProvider.h"
#include "gameplay/audio/SequenceSoundItem.h"

namespace CoreFramework::AudioModule::Sounds {

// The items of a sequence for the sequenced player.
class SequenceSoundItems : public Engine::Behaviour, public ISequenceSoundItemsProvider {
public:
    static void Reflect(Engine::TypeBuilder<SequenceSoundItems>& t);

    // Returns the member itself, not a copy, so the reference holds only as long as this
    // component.
    const std::vector<Engine::Ref<SequenceSoundItem>>& Get() override { return _soundItems; }

private:
    std::vector<Engine::Ref<SequenceSoundItem>> _soundItems;
};

}  // namespace CoreFramework::AudioModule::Sounds
