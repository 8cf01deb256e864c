#pragma once

#include <cmath>

#include "engine/anim/AnimationClip.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine

// How a clip acts on the objects below an animator: its curves and its events.
namespace Engine::Animation::Detail {

// Calls `callback` for each event of a clip whose time lies in [from, to) of the clip's timeline
// (seconds, growing across loops), in time order, once per loop.
template <class Callback>
void ForEachEventBetween(const AnimationClip& clip, double from, double to, const Callback& callback) {
    const auto& events = clip.events();
    if (events.empty() || to <= from) return;
    const double length = clip.length();
    if (!clip.isLooping() || length <= 0.0) {
        for (const AnimationEvent& event : events) {
            if (event.time >= from && event.time < to) callback(event);
        }
        return;
    }
    for (double cycle = std::floor(from / length); cycle * length < to; cycle += 1.0) {
        const double start = cycle * length;
        for (const AnimationEvent& event : events) {
            const double at = start + event.time;
            if (at >= from && at < to) callback(event);
        }
    }
}

// Sets the property `binding` drives on `target` (or on its sprite renderer) to the curve's value at
// `time`, `weight` of the way from its current value (sprites and the active flag switch from a
// weight of 0.5 on).
void ApplyCurve(Transform& target, SpriteRenderer* renderer, const CurveBinding& binding, float time, float weight);

// Calls the event's method on every component of `target` whose registered type has a method of
// that name taking nothing, an int, a float or a string (the first such overload); returns the
// number of components called.
int SendAnimationEvent(GameObject& target, const AnimationEvent& event);

}  // namespace Engine::Animation::Detail
