#pragma once

namespace Engine {
class GameObject;
}

namespace Engine::Animation {
struct AnimationEvent;
}

namespace Engine::Animation::Detail {

// Calls the event's method on every component of `target` whose registered type has a method of
// that name taking nothing, an int, a float or a string (the first such overload); returns the
// number of components called.
int SendAnimationEvent(GameObject& target, const AnimationEvent& event);

}  // namespace Engine::Animation::Detail
