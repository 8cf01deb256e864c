/*
 * Exposes both bounds and SetMax by name and draws afresh on each GetIndex, without remembering
 * earlier results, so values may repeat. With bounds 2 and 5 it gives 2, 3 or 4.
 */
#include "framework/utils_module/MinMaxValueRandomizer.h"

#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"

namespace Quen::CoreFramework::UtilsModule::Randomized {

void MinMaxValueRandomizer::Reflect(Engine::TypeBuilder<MinMaxValueRandomizer>& t) {
    t.Field("_minValue", &MinMaxValueRandomizer::_minValue)
        .Field("_maxValue", &MinMaxValueRandomizer::_maxValue)
        .Method("SetMax", &MinMaxValueRandomizer::SetMax);
}

int MinMaxValueRandomizer::GetIndex() {
    return Engine::Random::Range(_minValue, _maxValue);
}

}  // namespace Quen::CoreFramework::UtilsModule::Randomized
