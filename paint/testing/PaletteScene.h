#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "paint/testing/PaintScene.h"

namespace Tintora::Testing {

// The palette's colours.
inline constexpr Engine::Color32 kPaletteRed{230, 40, 40, 255};
inline constexpr Engine::Color32 kPaletteBlue{40, 90, 230, 255};
// What the clear button paints.
inline constexpr Engine::Color32 kClearColor{255, 240, 200, 255};

// A PaintScene with the paint activity's buttons around its picture, loaded from content the way
// a scene holds them, and an event system that delivers taps to them:
//   "Brushes" (above the picture): "Pencil", "Brush", "Spray", "Scatter", "ScatterPro", "Rail",
//     "Sand", "Pattern", "Paster", "Rainbow", each a TintoraBrush of that kind with a brush or
//     pattern of the game's own art;
//   "Colors" (below it): "Red", "Blue" and "Red Too" (the same red), TintoraColor buttons;
//   "Clear" (left, ClearByClolor to kClearColor) and "Restore" (right, ClearByTexture).
// Every button is a 1.2-unit square (120 screen pixels) with a BoxCollider2D.
class PaletteScene {
public:
    explicit PaletteScene(int width = 400, int height = 300);

    PaintScene& paint() { return _paint; }
    Tintora& surface() { return _paint.surface(); }

    // The button of that name (see above).
    Engine::GameObject& Button(const std::string& name) const;
    // A finger lands on the button's centre and lifts in the next frame.
    void Tap(const std::string& name);

private:
    PaintScene _paint;
};

}  // namespace Tintora::Testing
