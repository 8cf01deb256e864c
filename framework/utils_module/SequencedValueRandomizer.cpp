/*
 * Counts upwards and wraps to the start, keeping the last index given between calls.
 */
#include "framework/utils_module/SequencedValueRandomizer.h"

#include "engine/data/TypeBuilder.h"

namespace Quen::CoreFramework::UtilsModule::Randomized {

void SequencedValueRandomizer::Reflect(Engine::TypeBuilder<SequencedValueRandomizer>& t) {
    t.Field("_maxValue", &SequencedValueRandomizer::_maxValue)
        .Method("SetMax", &SequencedValueRandomizer::SetMax);
}

void SequencedValueRandomizer::SetMax(int max) {
    if (max > 0) _maxValue = max;
}

int SequencedValueRandomizer::GetIndex() {
    int next = _currentObjectIndex + 1;
    // With a maximum of 3 the calls give 0, 1, 2, 0. Using >= also brings the count back to 0 when
    // the maximum was lowered below it.
    if (next >= _maxValue) next = 0;
    _currentObjectIndex = next;
    return next;
}

}  // namespace Quen::CoreFramework::UtilsModule::Randomized
