#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace CoreFramework::AudioModule {

namespace Sounds {
class SequenceSoundItem;
}

// The items of a sequence, in order.
class ISequenceSoundItemsProvider {
public:
    virtual ~ISequenceSoundItemsProvider() = default;
    virtual const std::vector<Engine::Ref<Sounds::SequenceSoundItem>>& Get() = 0;
};

}  // namespace CoreFramework::AudioModule
