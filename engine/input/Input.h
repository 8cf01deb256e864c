#pragma once

#include <span>

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The current world's pointer state for this frame, as set at the frame's input phase from what
// the backend or a test injected since the previous frame (see InputInjector). Mouse buttons:
// 0 left, 1 right, 2 middle.
class Input {
public:
    static int touchCount();
    // The touch at `index` (0 to touchCount() - 1) in the order the fingers landed; a default
    // Touch for other indices.
    static Touch GetTouch(int index);
    // Valid until the next frame's input phase; do not store it.
    static std::span<const Touch> touches();
    // While off, a finger that lands when another is down is ignored until it lifts. On at first.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // True once any mouse input arrived.
    static bool mousePresent();
    // Pixels from the bottom-left corner; z is 0.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    // Pressed / released during this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The accelerometer in units of g; zero where there is none until set (InputInjector).
    static Vector3 acceleration();
};

}  // namespace Engine
