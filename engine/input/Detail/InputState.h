#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/WorldService.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace Engine {
class World;
}

namespace Engine::Detail {

// The per-world input state behind Input and InputInjector.
class InputState : public WorldService<InputState> {
public:
    enum class Kind { MouseMove, MouseDown, MouseUp, TouchBegin, TouchMove, TouchEnd, TouchCancel };
    struct Event {
        Kind kind;
        std::int64_t source = 0;  // finger source; unused for the mouse
        Vector2 position;
        int button = 0;
    };

    explicit InputState(World& world);
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    void Post(const Event& event) { _queue.push_back(event); }
    // Ages last frame's state and applies the queued events (the input phase hook).
    void BeginFrame();

    const std::vector<Touch>& touches() const { return _touches; }
    bool multiTouchEnabled = true;
    bool mousePresent = false;
    Vector2 mousePosition;
    std::uint8_t held = 0, pressed = 0, released = 0;  // one bit per mouse button
    Vector3 acceleration;

private:
    // False when the event must wait for the next frame.
    bool Apply(const Event& event);
    bool ApplyMouse(const Event& event);
    bool ApplyTouch(const Event& event);
    int FreeFingerId() const;

    std::vector<Event> _queue;
    std::vector<Touch> _touches;
    std::vector<std::int64_t> _sources;  // parallel to _touches
    std::set<std::int64_t> _ignored;     // fingers refused while multi-touch was off
    FrameHook _hook;
};

}  // namespace Engine::Detail
