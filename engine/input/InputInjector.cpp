/*
 * Turns each mouse or touch call into one event and posts it to the current world's InputState,
 * whose input-phase hook applies the queue. Acceleration alone is written directly.
 */
#include "engine/input/InputInjector.h"

#include "engine/input/Detail/InputState.h"

namespace Engine {
namespace {

using Kind = Detail::InputState::Kind;

// Mouse events share source 0, while touches carry the backend's id. The button keeps its default
// of 0 for moves and touches, where it has no meaning.
void Post(Kind kind, std::int64_t source, Vector2 position, int button = 0) {
    Detail::InputState::Current().Post({kind, source, position, button});
}

}  // namespace

void InputInjector::MoveMouse(Vector2 position) {
    Post(Kind::MouseMove, 0, position);
}

void InputInjector::PressMouseButton(int button, Vector2 position) {
    Post(Kind::MouseDown, 0, position, button);
}

void InputInjector::ReleaseMouseButton(int button, Vector2 position) {
    Post(Kind::MouseUp, 0, position, button);
}

void InputInjector::BeginTouch(std::int64_t source, Vector2 position) {
    Post(Kind::TouchBegin, source, position);
}

void InputInjector::MoveTouch(std::int64_t source, Vector2 position) {
    Post(Kind::TouchMove, source, position);
}

void InputInjector::EndTouch(std::int64_t source, Vector2 position) {
    Post(Kind::TouchEnd, source, position);
}

void InputInjector::CancelTouch(std::int64_t source, Vector2 position) {
    Post(Kind::TouchCancel, source, position);
}

// Bypasses the queue, so the value can be read before the next frame and a later call replaces an
// earlier one.
void InputInjector::SetAcceleration(Vector3 acceleration) {
    Detail::InputState::Current().acceleration = acceleration;
}

}  // namespace Engine
