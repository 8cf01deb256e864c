/*
 * Keeps a row of items endless by moving those that reach a border to the opposite end.
 * OnSetProperties fixes the borders from the items' starting coordinates, and each later pass of
 * WrapItems reads all coordinates, computes the new ones and then writes them back. The
 * coordinate, the rule and the write are virtual, so the same pass also serves angles.
 */
#include "utils/scroll/ScrollInfiniteModifier.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"

namespace Scroll {

void ScrollInfiniteModifier::OnSetProperties() {
    // The farthest item on either side: a row laid out with more items before the current one
    // than after it would otherwise start with items beyond the low border.
    float farthest = 0;
    for (const auto& item : _childObjects) {
        if (const Engine::Transform* transform = item.Get())
            farthest = std::max(farthest, std::fabs(Coordinate(*transform)));
    }
    // Items from -90 to 30 give borders of -90 and 90, so only the lowest one starts on a border.
    _minBorder = -farthest;
    _maxBorder = farthest;
}

float ScrollInfiniteModifier::GetTargetByPosition(float position, float& min, float& max) const {
    // Storing the result in `min` lets several items line up in one pass: with `min` -1 and a
    // spacing of 2 the first goes to -3 and the next to -5.
    if (position >= _maxBorder) return min = min - _distanceBetweenObjects;
    if (position <= _minBorder) return max = max + _distanceBetweenObjects;
    return position;
}

void ScrollInfiniteModifier::WrapItems(Side firstSide) {
    std::vector<Item>& items = _items;
    items.clear();
    for (const auto& item : _childObjects) {
        if (Engine::Transform* transform = item.Get()) items.push_back({transform, Coordinate(*transform)});
    }
    if (items.empty()) return;
    const auto [lowest, highest] = std::minmax_element(
        items.begin(), items.end(), [](const Item& a, const Item& b) { return a.coordinate < b.coordinate; });
    float min = lowest->coordinate, max = highest->coordinate;

    const auto beyond = [this](Side side, float coordinate) {
        return side == Side::High ? coordinate >= _maxBorder : coordinate <= _minBorder;
    };
    const bool firstHasItems =
        std::any_of(items.begin(), items.end(), [&](const Item& i) { return beyond(firstSide, i.coordinate); });
    // Take items at -4, -2, 0, 2, 4 with borders at both ends: moving both end items would give -6
    // and 6 and leave gaps of 4. If neither side has items, nothing moves.
    const Side side = firstHasItems ? firstSide : (firstSide == Side::High ? Side::Low : Side::High);
    // The farthest first: each one goes past the one before it.
    std::vector<Item*>& moving = _moving;
    moving.clear();
    for (Item& item : items) {
        // The pointers refer into `items`, which must not grow from here until the moves are done.
        if (beyond(side, item.coordinate)) moving.push_back(&item);
    }
    // With a high border of 4 and a spacing of 2, items at -1, 1, 3, 5, 7 send 7 to -3 and then 5
    // to -5; the other way round the two would swap places.
    std::sort(moving.begin(), moving.end(), [side](const Item* a, const Item* b) {
        return side == Side::High ? a->coordinate > b->coordinate : a->coordinate < b->coordinate;
    });
    for (Item* item : moving) item->coordinate = Target(item->coordinate, min, max);
    for (const Item& item : items) WriteCoordinate(*item.transform, item.coordinate);
}

void ScrollInfiniteModifier::WriteCoordinate(Engine::Transform& item, float coordinate) const {
    const Engine::Vector3 current = item.position();
    Engine::Vector3 position = current;
    position.z = 0;
    (_scrollType == ScrollType::Horizontal ? position.x : position.y) = coordinate;
    // Skips the write when nothing differs, yet an item off depth 0 is still put back even if its
    // coordinate stayed.
    if (position.x != current.x || position.y != current.y || position.z != current.z) item.SetPosition(position);
}

}  // namespace Scroll
