/*
 * Shuffles the indices once and then replays that order, so repeats come at a fixed distance until
 * a larger maximum brings a new order.
 */
#include "framework/utils_module/SequencedValueWithShuffleRandomizer.h"

#include <numeric>

#include "engine/data/TypeBuilder.h"
#include "framework/utils_module/ArrayExtension.h"

namespace Quen::CoreFramework::UtilsModule::Randomized {

void SequencedValueWithShuffleRandomizer::Reflect(
    Engine::TypeBuilder<SequencedValueWithShuffleRandomizer>& t) {
    t.Method("SetMax", &SequencedValueWithShuffleRandomizer::SetMax);
}

void SequencedValueWithShuffleRandomizer::SetMax(int max) {
    // After SetMax(5), SetMax(3) keeps all five entries and their order. The position is not reset
    // here or below.
    if (max <= 0 || static_cast<int>(_objectsIndex.size()) >= max) return;
    std::vector<int> order(static_cast<std::size_t>(max));
    std::iota(order.begin(), order.end(), 0);
    _objectsIndex = std::move(Extensions::ArrayExtension::Shuffle(order));
}

int SequencedValueWithShuffleRandomizer::GetIndex() {
    int next = _currentObjectIndex + 1;
    // The order starts with one entry and is only replaced by a longer one, so index 0 exists.
    if (next >= static_cast<int>(_objectsIndex.size())) next = 0;
    _currentObjectIndex = next;
    return _objectsIndex[static_cast<std::size_t>(next)];
}

}  // namespace Quen::CoreFramework::UtilsModule::Randomized
