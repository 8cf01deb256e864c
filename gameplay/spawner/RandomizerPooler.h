#pragma once

#include "engine/core/Ref.h"
#include "framework/utils_module/IRandomizer.h"
#include "gameplay/spawner/Pooler.h"

namespace CoreFramework::SpawnerModule {

// A Pooler whose randomizer chooses each template to copy (SetMax with the template count, then
// GetIndex, before every copy; never when a returned object is reused). Without a randomizer Get
// faults with std::logic_error.
class RandomizerPooler : public Pooler {
public:
    RandomizerPooler(std::vector<SceneObjectTemplate> poolingObjects,
                     Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> randomizer)
        : Pooler(std::move(poolingObjects)), _randomizer(std::move(randomizer)) {}

protected:
    int GetIndex(int maxValue) override;

private:
    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
};

}  // namespace CoreFramework::SpawnerModule
