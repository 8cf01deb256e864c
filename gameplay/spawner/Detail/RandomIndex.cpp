/*
 * Sets the bound before drawing, so the choice is made for the current count; the index is passed
 * on unchecked, which leaves range checks to the caller.
 */
#include "gameplay/spawner/Detail/RandomIndex.h"

#include <stdexcept>
#include <string>

namespace CoreFramework::SpawnerModule::Detail {

int RandomIndex(const Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer>& randomizer,
                int maxValue, std::string_view owner) {
    if (!randomizer) throw std::logic_error(std::string(owner) + " No randomizer to choose a template");
    randomizer->SetMax(maxValue);
    return randomizer->GetIndex();
}

}  // namespace CoreFramework::SpawnerModule::Detail
