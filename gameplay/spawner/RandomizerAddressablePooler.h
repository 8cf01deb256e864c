#pragma once

#include "engine/core/Ref.h"
#include "framework/utils_module/IRandomizer.h"
#include "gameplay/spawner/PoolerAddressable.h"

namespace CoreFramework::SpawnerModule {

// A PoolerAddressable whose randomizer chooses each template (SetMax, then GetIndex, before every
// new instance). Without a randomizer GetAsync faults with std::logic_error.
class RandomizerAddressablePooler : public PoolerAddressable {
public:
    RandomizerAddressablePooler(std::vector<Engine::AssetReference> poolingObjects,
                                Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> randomizer)
        : PoolerAddressable(std::move(poolingObjects)), _randomizer(std::move(randomizer)) {}

protected:
    int GetIndex(int maxValue) override;

private:
    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
};

}  // namespace CoreFramework::SpawnerModule
