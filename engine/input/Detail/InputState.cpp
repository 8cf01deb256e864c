/*
 * Turns queued mouse and touch events into the state that holds for one frame, run from the input
 * phase hook. BeginFrame first ages the last frame's state, then replays the queue through Apply.
 * An event that would hide a change already made this frame is refused and stays queued, along
 * with everything later from its source. A down and an up posted together thus show in two
 * successive frames.
 */
#include "engine/input/Detail/InputState.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/InputInjector.h"

namespace Engine::Detail {
namespace {

constexpr int kMouseButtons = 3;
constexpr std::int64_t kMouseSource = -1;  // the queue's key for mouse events

// These phases must stay visible for a whole frame, so later events for the touch wait while one
// is set.
bool Changed(TouchPhase phase) {
    return phase == TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool IsMouse(InputState::Kind kind) {
    return kind == InputState::Kind::MouseMove || kind == InputState::Kind::MouseDown ||
           kind == InputState::Kind::MouseUp;
}

}  // namespace

InputState::InputState(World& world) {
    _hook = world.loop().Hook(
        FramePhase::Input, [this] { BeginFrame(); }, InputInjector::kApplyOrder);
}

void InputState::BeginFrame() {
    // Ended touches were shown for one frame and go now. Walking backwards keeps the remaining
    // indices valid, and erasing from both vectors keeps them parallel.
    for (std::size_t i = _touches.size(); i-- > 0;) {
        if (_touches[i].phase == TouchPhase::Ended || _touches[i].phase == TouchPhase::Canceled) {
            _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
            _sources.erase(_sources.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero;
    }
    pressed = released = 0;

    // Emptying the member first lets refused events be pushed back in their original order.
    std::vector<Event> queue = std::move(_queue);
    _queue.clear();
    std::set<std::int64_t> waiting;  // sources whose events wait for the next frame
    for (const Event& event : queue) {
        const std::int64_t source = IsMouse(event.kind) ? kMouseSource : event.source;
        // Once a source waits, its later events skip Apply, or they would overtake the refused
        // one: after down, up, move, the move waits behind the up.
        if (waiting.contains(source) || !Apply(event)) {
            waiting.insert(source);
            _queue.push_back(event);
        }
    }
}

bool InputState::Apply(const Event& event) {
    return IsMouse(event.kind) ? ApplyMouse(event) : ApplyTouch(event);
}

bool InputState::ApplyMouse(const Event& event) {
    // Button 2 gives 1 << 2 = 4; a button out of range gives 0 and its events are consumed without
    // effect.
    const std::uint8_t bit =
        event.button >= 0 && event.button < kMouseButtons ? static_cast<std::uint8_t>(1u << event.button) : 0;
    switch (event.kind) {
        case Kind::MouseMove:
            // A button changed this frame at the position it shows; the move waits.
            if ((pressed | released) != 0) return false;
            break;
        case Kind::MouseDown:
            if (bit == 0 || (held & bit) != 0) return true;  // not a button we track, or already held
            if ((released & bit) != 0) return false;
            held |= bit;
            pressed |= bit;
            break;
        case Kind::MouseUp:
            if (bit == 0 || (held & bit) == 0) return true;
            if ((pressed & bit) != 0) return false;
            held &= static_cast<std::uint8_t>(~bit);
            released |= bit;
            break;
        default:
            return true;
    }
    mousePresent = true;
    mousePosition = event.position;
    return true;
}

bool InputState::ApplyTouch(const Event& event) {
    const auto found = std::find(_sources.begin(), _sources.end(), event.source);
    Touch* touch =
        found != _sources.end() ? &_touches[static_cast<std::size_t>(found - _sources.begin())] : nullptr;
    if (event.kind == Kind::TouchBegin) {
        // A begin for a finger that is down and unchanged this frame is dropped.
        if (touch != nullptr) return !Changed(touch->phase);  // lands again after lifting this frame: wait
        const bool othersDown = std::any_of(_touches.begin(), _touches.end(), [](const Touch& t) {
            return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
        if (!multiTouchEnabled && othersDown) {
            // Remembered so that the finger's moves are swallowed until its end or cancel.
            _ignored.insert(event.source);
            return true;
        }
        _touches.push_back({FreeFingerId(), event.position, Vector2::zero, TouchPhase::Began});
        _sources.push_back(event.source);
        return true;
    }
    if (_ignored.contains(event.source)) {
        if (event.kind != Kind::TouchMove) _ignored.erase(event.source);
        return true;
    }
    if (touch == nullptr) return true;
    if (Changed(touch->phase)) return false;  // keep this frame's began (or end) visible
    // Several moves in a frame add up: from x 10 to 12 to 15 leaves a delta of 5.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    if (event.kind == Kind::TouchMove) {
        if (touch->deltaPosition != Vector2::zero) touch->phase = TouchPhase::Moved;
    } else {
        touch->phase = event.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
    }
    return true;
}

// Lowest id not in use: with 0 and 2 taken it returns 1. An ended touch keeps its id until the
// next BeginFrame.
int InputState::FreeFingerId() const {
    for (int id = 0;; ++id) {
        if (std::none_of(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.fingerId == id; }))
            return id;
    }
}

}  // namespace Engine::Detail
