#pragma once

#include "engine/core/Ref.h"

namespace CoreFramework::AudioModule {

namespace Sounds {
class SequenceSoundItem;
}

// The next item of a sequence, asked once per item.
class ISequenceSoundItemProvider {
public:
    virtual ~ISequenceSoundItemProvider() = default;
    virtual Engine::Ref<Sounds::SequenceSoundItem> Get() = 0;
};

}  // namespace CoreFramework::AudioModule
