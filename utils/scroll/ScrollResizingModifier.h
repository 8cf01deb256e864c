#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "utils/scroll/BaseScrollModifier.h"

namespace Scroll {

// Scales every item by its distance from the centre: the largest size at the centre, shrinking by
// `minObjectSize` per spacing of distance, never below `minObjectSize`.
class ScrollResizingModifier : public BaseScrollModifier {
public:
    float minObjectSize() const { return _minObjectSize; }
    float maxObjectSize() const { return _maxObjectSize; }
    void SetObjectSize(float min, float max) {
        _minObjectSize = min;
        _maxObjectSize = max;
    }

    void UpdateScrollObjectsScale();
    Engine::Vector3 GetCurrentScaleByPosition(Engine::Vector2 position) const;

protected:
    void OnUpdateContentPosition() override { UpdateScrollObjectsScale(); }
    void OnInitChilds() override { UpdateScrollObjectsScale(); }

private:
    float _minObjectSize = 0.6f;
    float _maxObjectSize = 1;
};

}  // namespace Scroll
