#pragma once

#include <vector>

#include "utils/scroll/BaseScrollModifier.h"

namespace Scroll {

// Wrap-around. When the items arrive the borders are set at minus and plus the distance of the
// farthest item from the centre. After each move the items at or beyond a border go one spacing
// past the other end of the row (GetTargetByPosition), and the others stay where they are.
//
// One pass moves items across one border only, those at the high border first (the items at the
// low border wait for the next pass when any did), and of several items at one border the
// farthest goes first, so the row keeps its order and spacing also when a move of nothing finds
// its end items on both borders or a large move carries several items over one.
class ScrollInfiniteModifier : public BaseScrollModifier {
public:
    // The rule for one item: `position` at or beyond the high border becomes `min` minus the
    // spacing (stored back into `min`), at or beyond the low border `max` plus the spacing
    // (stored back into `max`); otherwise it stays.
    float GetTargetByPosition(float position, float& min, float& max) const;

    float minBorder() const { return _minBorder; }
    float maxBorder() const { return _maxBorder; }

protected:
    enum class Side { High, Low };

    void OnUpdateContentPosition() override { ReplaceObject(); }
    void OnInitChilds() override { OnSetProperties(); }

    // Sets the borders from the items received.
    virtual void OnSetProperties();
    virtual void ReplaceObject() { WrapItems(Side::High); }

    // One pass as described above, trying `firstSide` first; every item is written again.
    void WrapItems(Side firstSide);
    // The rule for one item (GetTargetByPosition for the line).
    virtual float Target(float coordinate, float& min, float& max) const {
        return GetTargetByPosition(coordinate, min, max);
    }
    // Writes the item's world position with z reset to 0 (nothing when it is there already).
    virtual void WriteCoordinate(Engine::Transform& item, float coordinate) const;

    float _minBorder = 0;
    float _maxBorder = 0;

private:
    struct Item {
        Engine::Transform* transform;
        float coordinate;
    };
    // Scratch of WrapItems, kept so that a pass allocates nothing.
    std::vector<Item> _items;
    std::vector<Item*> _moving;
};

}  // namespace Scroll
