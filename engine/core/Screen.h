#pragma once

#include "engine/math/Rect.h"

namespace Engine {

// The screen (or window) the game draws to, in pixels; y grows upwards from the bottom edge.
// Backends set the size when the window changes; tests set it directly.
class Screen {
public:
    static int width();
    static int height();
    // Sets the size; the safe area becomes the whole screen unless set afterwards.
    static void SetSize(int width, int height);
    // The part of the screen not covered by notches and rounded corners.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static float dpi();
    static void SetDpi(float dotsPerInch);
};

}  // namespace Engine
