#pragma once

#include <functional>
#include <vector>

namespace Curova::AnimatorBehaviours::Extensions {

// Draws a float uniformly from 0 to `sum`, both ends included (the engine's random generator).
float DrawUpTo(float sum);

// Picks an item by weight: x is drawn from 0 to S, the sum of the chances, and the first item
// whose running total of chances exceeds x is the pick; when none does (x is S, or every chance
// is 0), the first item is. An item's share is thus its chance over S. An empty list picks
// nothing (null) and logs a warning. `draw` gives x for a sum (tests script it).
template <class T>
const T* SelectItemByChance(const std::vector<T>& items, const std::function<float(float)>& draw = DrawUpTo);

namespace Detail {
void WarnEmptyPick();
}

template <class T>
const T* SelectItemByChance(const std::vector<T>& items, const std::function<float(float)>& draw) {
    if (items.empty()) {
        Detail::WarnEmptyPick();
        return nullptr;
    }
    float sum = 0.f;
    for (const T& item : items) sum += item.Chance();
    const float x = draw(sum);
    float runningTotal = 0.f;
    for (const T& item : items) {
        runningTotal += item.Chance();
        if (x < runningTotal) return &item;
    }
    return &items.front();
}

}  // namespace Curova::AnimatorBehaviours::Extensions
