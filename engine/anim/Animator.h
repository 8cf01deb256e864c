#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"

namespace Engine {
template <class T>
class TypeBuilder;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Engine::Animation {
namespace Detail {
class AnimatorSystem;
}

// Runs an AnimatorController on its object: parameter values, the current state of every layer,
// state behaviours, clip curves and events. Animators step once a frame after Update and the
// tweens (before LateUpdate) by the scaled frame time times `speed`, while active and enabled; a
// disabled animator keeps its states and parameters and resumes where it was.
//
// Parameters are found by name or by StringToHash(name); an unknown name, or a value of another
// type than the parameter's, is logged as a warning and ignored (reads give 0 / false).
class Animator : public Behaviour {
public:
    static void Reflect(TypeBuilder<Animator>& t);
    // The hash by which parameters and states may be named (stable across runs).
    static int StringToHash(std::string_view name);

    const Ref<AnimatorController>& runtimeAnimatorController() const { return _controller; }
    // Replaces the controller; the animator starts over from its default states on the next step.
    void SetRuntimeAnimatorController(Ref<AnimatorController> controller);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int nameHash);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int nameHash);
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int nameHash, bool value);
    bool GetBool(const std::string& name) { return GetBool(StringToHash(name)); }
    bool GetBool(int nameHash);
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int nameHash, int value);
    int GetInteger(const std::string& name) { return GetInteger(StringToHash(name)); }
    int GetInteger(int nameHash);
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int nameHash, float value);
    float GetFloat(const std::string& name) { return GetFloat(StringToHash(name)); }
    float GetFloat(int nameHash);

    int layerCount() const;
    // Index of the layer with that name, or -1.
    int GetLayerIndex(std::string_view layerName) const;
    std::string GetLayerName(int layerIndex) const;
    float GetLayerWeight(int layerIndex);
    // Weights are clamped to 0..1; the first layer always weighs 1.
    void SetLayerWeight(int layerIndex, float weight);

    // Makes the state current on `layer` (-1: the first layer that has it) at once, running the
    // exit and enter callbacks. With the default time a state that is already current goes on
    // where it is and another starts at 0; an explicit normalized time restarts at that time.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = Mathf::NegativeInfinity) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);

    // The current state of the layer (before the first step: its default state at time 0). An
    // invalid layer gives an empty info and a warning.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex);

    // Advances every layer by `deltaTime` times `speed` seconds, takes at most one transition per
    // layer and applies the curves. Called by the frame loop with the scaled frame time; tests may
    // call it directly.
    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::AnimatorSystem;

    struct ParameterValue {
        float floatValue = 0.f;
        int intValue = 0;
        bool boolValue = false;  // bools and triggers
    };
    struct BoundCurve {
        std::size_t binding;  // index into the clip's curves
        Ref<Transform> target;
        Ref<SpriteRenderer> renderer;  // colour and sprite curves
    };
    struct LayerState {
        int state = -1;     // current state; -1 before the first step
        double time = 0.0;  // seconds into the current state
        float weight = 1.f;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
        std::vector<std::vector<BoundCurve>> curves;                                  // per state
    };

    bool EnsureBound();
    // The bound controller, else the one set (for lookups that need no run-time state).
    const AnimatorController* controller() const { return _bound ? _bound.Get() : _controller.Get(); }
    void Bind();
    int FindParameter(int nameHash, AnimatorControllerParameterType type, const char* typeName);
    const AnimatorState& StateOf(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer) const;
    void Enter(int layer, int state, double time);
    // Tells the IAnimationPlayers of this object to play the state's animation, if it names one.
    void PlayStateAnimation(const AnimatorState& state);
    void Exit(int layer);
    void Advance(int layer, double deltaTime);
    bool TryTransition(int layer, double previousNormalized, double normalized);
    bool Holds(const AnimatorStateTransition& transition, double previousNormalized, double normalized, bool loop) const;
    void ApplyCurves();

    Ref<AnimatorController> _controller;
    float _speed = 1.f;

    // The controller the run-time state below was made for. A new controller is taken at the next
    // step or call outside state callbacks, so callbacks never see the state rebuilt under them.
    Ref<AnimatorController> _bound;
    int _callbackDepth = 0;
    std::vector<ParameterValue> _values;
    std::vector<LayerState> _layers;
    ComponentListSlot _systemSlot;  // its place in the animator system's list while enabled
};

}  // namespace Engine::Animation
