#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonFwd.h"

namespace Engine::Animation {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;  // Animator::StringToHash(name)
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,        // bool true, or trigger set
    IfNot,     // bool false
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int other than the threshold
};

struct AnimatorCondition {
    int parameter = 0;  // index into AnimatorController::parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
};

// A move to another state of the layer, taken when every condition holds and, with an exit time,
// once the state's normalized time has reached it. Transitions are immediate.
struct AnimatorStateTransition {
    int destination = 0;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;     // normalized time of the source state
    float offset = 0.f;       // normalized start time in the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    float speed = 1.f;
    Ref<AnimationClip> clip;  // may be empty: the state then lasts one second and animates nothing
    std::vector<AnimatorStateTransition> transitions;
    // An array of "$type" records of StateMachineBehaviour subclasses, or null for none; every
    // animator makes its own instances. Held by pointer, so this header needs JSON declared only.
    std::shared_ptr<const Json> behaviours;
    // The animation that the IAnimationPlayers on the animator's object play when the state
    // becomes current on a layer weighing more than 0, or when its layer's weight rises from 0
    // while it is current; empty for none.
    std::string animationName;
    bool animationLoop = false;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.f;  // the first layer always weighs 1
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;  // checked before the current state's

    // Index of the state with that name hash, or -1.
    int FindState(int nameHash) const;
};

// The state machines an Animator runs: parameters and layers of states, loaded from
// `content/animators/*.json` (docs/animation-format.md). Shared by every animator that uses it;
// run-time values live in the animators.
class AnimatorController : public Object {
public:
    // Loads the file; throws ContentError naming every problem.
    static std::unique_ptr<AnimatorController> Load(const std::string& path, const std::filesystem::path& file);
    // Reads a controller from a parsed document; `path` names it in messages and is the folder
    // clips are found by path from (paths are content paths).
    static std::unique_ptr<AnimatorController> Read(const Json& document, const std::string& path);

    const std::vector<AnimatorControllerParameter>& parameters() const { return _parameters; }
    const std::vector<AnimatorControllerLayer>& layers() const { return _layers; }
    // Index of the parameter with that name hash, or -1.
    int FindParameter(int nameHash) const;

private:
    std::vector<AnimatorControllerParameter> _parameters;
    std::vector<AnimatorControllerLayer> _layers;
    std::vector<std::unique_ptr<AnimationClip>> _ownClips;  // clips written inline
};

}  // namespace Engine::Animation
