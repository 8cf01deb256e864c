#pragma once

#include "utils/scroll/BaseScrollModifier.h"

namespace Scroll {

// Wrap-around: the items form a cycle `count x spacing` long, centred on the centre. When the
// items arrive and after each move, every item farther than half a cycle from the centre is moved
// by whole cycles to the other side (the others are not touched), so the items keep their order
// and spacing whatever the size of the move, and a move of zero changes nothing.
class ScrollInfiniteModifier : public BaseScrollModifier {
public:
    // `position` moved into the cycle's window [-half, half] by whole cycles.
    float GetTargetByPosition(float position) const;

    float minBorder() const { return _minBorder; }
    float maxBorder() const { return _maxBorder; }

protected:
    void OnUpdateContentPosition() override { ReplaceObject(); }
    void OnInitChilds() override { OnSetProperties(); }

    // Measures the cycle from the items received and brings them into its window.
    virtual void OnSetProperties();
    virtual void ReplaceObject();
    // Writes the item's world position with z reset to 0.
    virtual void WriteCoordinate(Engine::Transform& item, float coordinate) const;

private:
    float _minBorder = 0;
    float _maxBorder = 0;
    float _cycle = 0;
};

}  // namespace Scroll
