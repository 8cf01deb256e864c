#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

// Began on the frame the finger lands, Moved or Stationary while it stays, Ended when lifted,
// Canceled when the system took it away; an ended or canceled touch is gone the frame after.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame.
struct Touch {
    // The smallest number not used by another finger when this one landed: the first finger is 0.
    int fingerId = 0;
    // Pixels from the bottom-left corner of the screen.
    Vector2 position;
    // Movement since the previous frame, in pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
