/*
 * Draws from a pool that leaves out the last value given; each draw swaps the picked value for the
 * previous one.
 */
#include "framework/utils_module/UniqueValueRandomizer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"

namespace Quen::CoreFramework::UtilsModule::Randomized {

void UniqueValueRandomizer::Reflect(Engine::TypeBuilder<UniqueValueRandomizer>& t) {
    t.Method("SetMax", &UniqueValueRandomizer::SetMax);
}

void UniqueValueRandomizer::SetMax(int max) {
    _max = max;
    _objectsIndex.clear();
    for (int i = 0; i < max; ++i) {
        // With a last value of 1, SetMax(3) makes the pool {0, 2}. Below 2 nothing is left out, or
        // a maximum of 1 would leave no index.
        if (max < 2 || i != _currentId) _objectsIndex.push_back(i);
    }
}

int UniqueValueRandomizer::GetIndex() {
    if (_objectsIndex.empty()) {
        Engine::Log::Warning(
            "[UniqueValueRandomizer] No index to give: call SetMax with a positive maximum first", this);
        return 0;
    }
    const int picked = _objectsIndex[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(_objectsIndex.size())))];
    // Drawing 2 from {0, 2} after 1 returns 1 to the pool and removes 2, leaving {0, 1}. A last
    // value outside a lowered maximum is not put back.
    if (_currentId < _max) _objectsIndex.push_back(_currentId);
    _objectsIndex.erase(std::find(_objectsIndex.begin(), _objectsIndex.end(), picked));
    // Only with a maximum of 1 and a last value outside it: 0 stays the one index to give.
    if (_objectsIndex.empty()) _objectsIndex.push_back(picked);
    _currentId = picked;
    return picked;
}

}  // namespace Quen::CoreFramework::UtilsModule::Randomized
