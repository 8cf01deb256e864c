#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Detail/LayoutInputs.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::UI {

// How a canvas maps its units to screen pixels. ConstantPixelSize: scaleFactor pixels a unit.
// ScaleWithScreenSize: the screen is seen as the reference resolution scaled by a factor between
// the width ratio and the height ratio, blended on a logarithmic scale by matchWidthOrHeight
// (0: match the width, 1: match the height).
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sits beside a Canvas and gives its scale factor.
class CanvasScaler : public Behaviour {
public:
    static void Reflect(TypeBuilder<CanvasScaler>& t);

    ScaleMode uiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) {
        _uiScaleMode = mode;
        Detail::LayoutInputs::Changed();
    }
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) {
        _scaleFactor = factor;
        Detail::LayoutInputs::Changed();
    }
    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) {
        _referenceResolution = resolution;
        Detail::LayoutInputs::Changed();
    }
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) {
        _matchWidthOrHeight = match;
        Detail::LayoutInputs::Changed();
    }
    // Sprite pixels that make one canvas unit at a sprite's own pixels per unit.
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }

    // Screen pixels per canvas unit for a screen of that size (never 0 or negative).
    float ScaleFor(Vector2 screenSize) const;

private:
    ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    float _matchWidthOrHeight = 0;
    float _referencePixelsPerUnit = 100;
};

}  // namespace Engine::UI
