#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "framework/utils_module/IRandomizer.h"

namespace CoreFramework::SpawnerModule::Detail {

// The randomizer's choice among `maxValue` templates, set up anew for this choice. Throws
// std::logic_error naming `owner` when there is no randomizer.
int RandomIndex(const Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer>& randomizer,
                int maxValue, std::string_view owner);

}  // namespace CoreFramework::SpawnerModule::Detail
