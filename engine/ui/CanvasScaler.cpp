/*
 * Turns a screen size and the scaler's settings into screen pixels per canvas unit.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"

namespace Engine::UI {

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::_uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::_referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::_referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // Keeps the result above 0, because the canvas divides the screen size by it.
    constexpr float kSmallest = 1e-4f;
    if (_uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(_scaleFactor, kSmallest);
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
    // Width ratio 1 and height ratio 2 have logarithms 0 and 1. A match of 0.5 blends them to 0.5,
    // and 2 to the power 0.5 is about 1.414.
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    return std::max(std::exp2(Mathf::Lerp(logWidth, logHeight, _matchWidthOrHeight)), kSmallest);
}

}  // namespace Engine::UI
