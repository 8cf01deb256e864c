#pragma once

namespace Engine::Animation {

class Animator;
struct AnimatorStateInfo;

// Code attached to a state of an animator controller, as a "$type" record in the controller file.
// Every animator using the controller makes its own instances, so fields may keep per-animator
// state. The animator calls OnStateEnter when the state becomes current on `layerIndex`,
// OnStateUpdate on every step while it is, and OnStateExit when another state replaces it (before
// that state's OnStateEnter).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace Engine::Animation
