#pragma once

namespace CoreFramework::SpawnerModule::Detail {

// The cyclic choice of the poolers: the template after `current` (0 after the last, and 0 when
// there is none), stored back in `current`. Starting from -1 the choices are 0, 1, ..., max - 1, 0, ...
inline int NextCyclicIndex(int& current, int maxValue) {
    const int next = current + 1;
    current = next < maxValue ? next : 0;
    return current;
}

}  // namespace CoreFramework::SpawnerModule::Detail
