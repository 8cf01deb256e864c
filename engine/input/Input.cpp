/*
 * Answers the static input queries from the current world's InputState, which is looked up at
 * every call, so the answers follow a change of world. Nothing is computed or cached here.
 */
#include "engine/input/Input.h"

#include "engine/input/Detail/InputState.h"

namespace Engine {
namespace {

Detail::InputState& State() {
    return Detail::InputState::Current();
}

// The range check comes first because shifting by a negative or too large count is undefined;
// buttons outside 0 to 7 read as not pressed. With bits 5 (binary 101), button 2 gives 5 >> 2 = 1,
// so true.
bool Bit(std::uint8_t bits, int button) {
    return button >= 0 && button < 8 && (bits >> button & 1u) != 0;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches();
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<std::size_t>(index)]
                                                                  : Touch{};
}

std::span<const Touch> Input::touches() {
    return State().touches();
}

bool Input::multiTouchEnabled() {
    return State().multiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouchEnabled = enabled;
}

bool Input::mousePresent() {
    return State().mousePresent;
}

Vector3 Input::mousePosition() {
    return State().mousePosition;
}

bool Input::GetMouseButton(int button) {
    return Bit(State().held, button);
}

bool Input::GetMouseButtonDown(int button) {
    return Bit(State().pressed, button);
}

bool Input::GetMouseButtonUp(int button) {
    return Bit(State().released, button);
}

Vector3 Input::acceleration() {
    return State().acceleration;
}

}  // namespace Engine
