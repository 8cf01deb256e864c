#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Feeds the current world's input: the platform backend calls it for real mouse and touch events,
// tests call it directly. Events are queued and take effect at the next frame's input phase, in
// order. Positions are screen pixels from the bottom-left corner. Nothing is lost when events
// come faster than frames: an event that would overwrite a change the same frame already shows
// (a finger that lands and lifts, a button pressed and released) waits for the next frame, and
// the source's later events wait behind it.
class InputInjector {
public:
    // The order of the input-phase hook that applies the queue. A backend that polls its events
    // in the input phase adds its hook with a lower order, so that they count in the same frame.
    // (The hook exists from the world's first use of input; a backend uses it when it starts.)
    static constexpr int kApplyOrder = 100;

    static void MoveMouse(Vector2 position);
    static void PressMouseButton(int button, Vector2 position);
    static void ReleaseMouseButton(int button, Vector2 position);

    // `source` is the backend's own id of the finger, any number; the touch gets a small fingerId.
    static void BeginTouch(std::int64_t source, Vector2 position);
    static void MoveTouch(std::int64_t source, Vector2 position);
    static void EndTouch(std::int64_t source, Vector2 position);
    static void CancelTouch(std::int64_t source, Vector2 position);

    // Takes effect at once.
    static void SetAcceleration(Vector3 acceleration);
};

}  // namespace Engine
