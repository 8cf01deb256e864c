/*
 * Runs a controller's state machines for one object. Step is the frame entry: EnsureBound builds
 * the run-time state when the controller has changed, then each layer enters its default state if
 * it has none, advances its time, fires clip events and state updates, and may take one
 * transition; ApplyCurves then poses the targets. Callbacks and events may call Play in the middle
 * of this, so the code compares the state index before and after them and drops its own plan if it
 * moved. Rebinding waits until no callback is running.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <exception>

#include "engine/anim/Detail/ClipApplication.h"
#include "engine/anim/Detail/AnimatorSystem.h"
#include "engine/anim/IAnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/SerializationContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine::Animation {
namespace {

using ParameterType = AnimatorControllerParameterType;

// Length in seconds given to a state with no clip or a clip of length 0. It keeps divisions by
// LengthOf away from zero, and such a state's normalized time equals its seconds.
constexpr float kEmptyStateLength = 1.f;

// Counts nested state callbacks while it lives.
class CallbackScope {
public:
    // While the depth is above zero EnsureBound does not rebind, so the behaviours being iterated
    // are not destroyed under the loop. A copy would lower the counter without having raised it,
    // hence no copying.
    explicit CallbackScope(int& depth) : _depth(depth) { ++_depth; }
    ~CallbackScope() { --_depth; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

private:
    int& _depth;
};

float LengthOf(const AnimatorState& state) {
    const AnimationClip* clip = state.clip.Get();
    return clip != nullptr && clip->length() > 0.f ? clip->length() : kEmptyStateLength;
}

bool Loops(const AnimatorState& state) {
    const AnimationClip* clip = state.clip.Get();
    return clip != nullptr && clip->isLooping();
}

}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& t) {
    using ByName = void (Animator::*)(const std::string&);
    t.Field("_controller", &Animator::_controller)
        .Field("_speed", &Animator::_speed)
        .Method("SetTrigger", static_cast<ByName>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<ByName>(&Animator::ResetTrigger));
}

// The unsigned char cast keeps bytes above 127 from being sign-extended, and the unsigned multiply
// wraps by definition. The result can be negative: "a" hashes to 3826002220, which comes out as
// -468965076, so the sign of a hash says nothing about whether a name exists.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetRuntimeAnimatorController(Ref<AnimatorController> controller) {
    _controller = std::move(controller);
}

void Animator::OnEnable() { Detail::AnimatorSystem::Current().Add(*this); }
void Animator::OnDisable() { Detail::AnimatorSystem::Current().Remove(*this); }

// Rebinds when a different, non-null controller is set and no callback is running. It returns true
// for an older binding too, so a callback that has just replaced the controller goes on with the
// old parameters and layers.
bool Animator::EnsureBound() {
    if (_callbackDepth == 0 && _bound != _controller && _controller) Bind();
    return static_cast<bool>(_bound);
}

// Builds everything from scratch: parameter defaults, behaviour instances and curve targets.
// Targets are looked up here once, so an object added or renamed later is not picked up until
// another bind.
void Animator::Bind() {
    const AnimatorController& controller = *_controller;
    _bound = _controller;
    _values.assign(controller.parameters().size(), ParameterValue{});
    for (std::size_t i = 0; i < _values.size(); ++i) {
        const AnimatorControllerParameter& parameter = controller.parameters()[i];
        _values[i] = ParameterValue{parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool};
    }
    // Clearing first destroys the old behaviours and makes every LayerState new, with state -1 and
    // time 0. A resize alone would carry the old controller's states over.
    _layers.clear();
    _layers.resize(controller.layers().size());
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorControllerLayer& layer = controller.layers()[l];
        LayerState& state = _layers[l];
        state.weight = l == 0 ? 1.f : Mathf::Clamp01(layer.defaultWeight);
        state.behaviours.resize(layer.states.size());
        state.curves.resize(layer.states.size());
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& source = layer.states[s];
            ReadContext context(controller.name());
            context.SetObject("state '" + source.name + "'");
            if (source.behaviours != nullptr) {
                for (const Json& record : *source.behaviours) {
                    // Each animator gets its own instances. A record that yields null is skipped,
                    // and recorded problems are logged below without stopping the bind.
                    void* instance = Engine::Detail::CreatePolymorphic(record, typeid(StateMachineBehaviour), context);
                    if (instance != nullptr) state.behaviours[s].emplace_back(static_cast<StateMachineBehaviour*>(instance));
                }
            }
            for (const std::string& problem : context.problems()) Log::Error("[Animator] " + problem, this);
            const AnimationClip* clip = source.clip.Get();
            if (clip == nullptr) continue;
            for (std::size_t c = 0; c < clip->curves().size(); ++c) {
                const CurveBinding& binding = clip->curves()[c];
                Transform* target = binding.path.empty() ? &transform() : transform().Find(binding.path);
                if (target == nullptr) {
                    Log::Warning("[Animator] '" + binding.path + "' of clip '" + clip->name() + "' is not below '" + gameObject().name() + "'", this);
                    continue;
                }
                SpriteRenderer* renderer = nullptr;
                // Relies on the enum order: ColorR and the properties after it act on the
                // SpriteRenderer, those before it need none.
                if (binding.property >= CurveProperty::ColorR) {
                    renderer = target->GetComponent<SpriteRenderer>();
                    if (renderer == nullptr) {
                        Log::Warning("[Animator] '" + target->gameObject().name() + "' has no SpriteRenderer for clip '" + clip->name() + "'", this);
                        continue;
                    }
                }
                // Curves without a target were skipped, so this list need not match the clip's.
                // Storing c keeps the link: if curve 1 of 3 is dropped, the entries hold 0 and 2.
                state.curves[s].push_back(BoundCurve{c, target, renderer});
            }
        }
    }
}

// Common lookup of the parameter accessors: binds if needed and returns an index into _values, or
// -1 after a warning. With nothing bound it returns -1 silently.
int Animator::FindParameter(int nameHash, AnimatorControllerParameterType type, const char* typeName) {
    if (!EnsureBound()) return -1;
    const int index = _bound->FindParameter(nameHash);
    if (index < 0) {
        Log::Warning("[Animator] Parameter hash " + std::to_string(nameHash) + " does not exist.", this);
        return -1;
    }
    const AnimatorControllerParameter& parameter = _bound->parameters()[static_cast<std::size_t>(index)];
    const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
    // A trigger may also be used through the bool calls, but not the reverse: SetBool on a trigger
    // passes, SetTrigger on a bool warns.
    const bool matches = parameter.type == type || (flag && type == ParameterType::Bool && parameter.type == ParameterType::Trigger);
    if (!matches) {
        Log::Warning("[Animator] Parameter '" + parameter.name + "' is not a " + typeName + ".", this);
        return -1;
    }
    return index;
}

// The flag stays set across steps, not for one frame; TryTransition clears it when it takes a
// transition that tests it.
void Animator::SetTrigger(int nameHash) {
    const int index = FindParameter(nameHash, ParameterType::Trigger, "trigger");
    if (index >= 0) _values[static_cast<std::size_t>(index)].boolValue = true;
}

void Animator::ResetTrigger(int nameHash) {
    const int index = FindParameter(nameHash, ParameterType::Trigger, "trigger");
    if (index >= 0) _values[static_cast<std::size_t>(index)].boolValue = false;
}

void Animator::SetBool(int nameHash, bool value) {
    const int index = FindParameter(nameHash, ParameterType::Bool, "bool");
    if (index >= 0) _values[static_cast<std::size_t>(index)].boolValue = value;
}

bool Animator::GetBool(int nameHash) {
    const int index = FindParameter(nameHash, ParameterType::Bool, "bool");
    return index >= 0 && _values[static_cast<std::size_t>(index)].boolValue;
}

void Animator::SetInteger(int nameHash, int value) {
    const int index = FindParameter(nameHash, ParameterType::Int, "int");
    if (index >= 0) _values[static_cast<std::size_t>(index)].intValue = value;
}

int Animator::GetInteger(int nameHash) {
    const int index = FindParameter(nameHash, ParameterType::Int, "int");
    return index >= 0 ? _values[static_cast<std::size_t>(index)].intValue : 0;
}

void Animator::SetFloat(int nameHash, float value) {
    const int index = FindParameter(nameHash, ParameterType::Float, "float");
    if (index >= 0) _values[static_cast<std::size_t>(index)].floatValue = value;
}

float Animator::GetFloat(int nameHash) {
    const int index = FindParameter(nameHash, ParameterType::Float, "float");
    return index >= 0 ? _values[static_cast<std::size_t>(index)].floatValue : 0.f;
}

int Animator::layerCount() const {
    const AnimatorController* shown = controller();
    return shown != nullptr ? static_cast<int>(shown->layers().size()) : 0;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (controller()->layers()[static_cast<std::size_t>(i)].name == layerName) return i;
    }
    return -1;
}

std::string Animator::GetLayerName(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) return {};
    return controller()->layers()[static_cast<std::size_t>(layerIndex)].name;
}

float Animator::GetLayerWeight(int layerIndex) {
    if (!EnsureBound() || layerIndex < 0 || layerIndex >= layerCount()) return 0.f;
    return _layers[static_cast<std::size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (!EnsureBound() || layerIndex < 0 || layerIndex >= layerCount()) {
        Log::Warning("[Animator] Layer index " + std::to_string(layerIndex) + " is out of range.", this);
        return;
    }
    if (layerIndex == 0) return;
    LayerState& runtime = _layers[static_cast<std::size_t>(layerIndex)];
    // Enter skips the named animation while the weight is 0, so it has to be started once the
    // layer gains weight. Going from 0 to 0.5 plays it; going from 0.5 to 1 does not restart it.
    const bool risesFromZero = runtime.weight <= 0.f && weight > 0.f;
    runtime.weight = Mathf::Clamp01(weight);
    if (risesFromZero && runtime.state >= 0) PlayStateAnimation(StateOf(layerIndex, runtime.state));
}

void Animator::PlayStateAnimation(const AnimatorState& state) {
    if (state.animationName.empty()) return;
    bool played = false;
    for (IAnimationPlayer* player : gameObject().GetComponents<IAnimationPlayer>()) {
        // The call stands left of || so that every player is asked; the other way round the first
        // success would skip the rest.
        played = player->PlayAnimation(state.animationName, state.animationLoop) || played;
    }
    if (!played) {
        Log::Warning("[Animator] No player on this object has the animation '" + state.animationName + "' of state '" +
                         state.name + "'.",
                     this);
    }
}

const AnimatorState& Animator::StateOf(int layer, int state) const {
    return _bound->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

AnimatorStateInfo Animator::InfoOf(int layer) const {
    const LayerState& runtime = _layers[static_cast<std::size_t>(layer)];
    // Before the first step no state is current, so the default one is reported, with time still
    // 0. Normalized time is not wrapped: 3 s into a 2 s loop gives 1.5.
    const int current = runtime.state >= 0 ? runtime.state : _bound->layers()[static_cast<std::size_t>(layer)].defaultState;
    const AnimatorState& state = StateOf(layer, current);
    const float length = LengthOf(state);
    return AnimatorStateInfo{state.name, state.nameHash, static_cast<float>(runtime.time / length), length, state.speed,
                             Loops(state)};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) {
    if (!EnsureBound() || layerIndex < 0 || layerIndex >= layerCount()) {
        Log::Warning("[Animator] Layer index " + std::to_string(layerIndex) + " is out of range.", this);
        return {};
    }
    return InfoOf(layerIndex);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!EnsureBound()) return;
    int state = -1;
    if (layer >= 0) {
        if (layer < layerCount()) state = _bound->layers()[static_cast<std::size_t>(layer)].FindState(stateNameHash);
    } else {
        for (int l = 0; l < layerCount() && state < 0; ++l) {
            state = _bound->layers()[static_cast<std::size_t>(l)].FindState(stateNameHash);
            if (state >= 0) layer = l;
        }
    }
    if (state < 0) {
        Log::Warning("[Animator] Play: state hash " + std::to_string(stateNameHash) + " could not be found on layer " +
                         std::to_string(layer) + ".",
                     this);
        return;
    }
    LayerState& runtime = _layers[static_cast<std::size_t>(layer)];
    // Negative infinity, the default argument, means no time was asked for. An explicit value is a
    // fraction of the state's length: 0.5 in a 2 s state is 1 s.
    const bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0.f;
    if (runtime.state == state && keepTime) return;
    const double time = keepTime ? 0.0 : static_cast<double>(normalizedTime) * LengthOf(StateOf(layer, state));
    // Seeking within the current state changes the time alone: no exit or enter callbacks run, and
    // events in between do not fire.
    if (runtime.state == state) {
        runtime.time = time;
        return;
    }
    const int previous = runtime.state;
    Exit(layer);
    if (_layers[static_cast<std::size_t>(layer)].state != previous) return;  // an exit callback played a state
    Enter(layer, state, time);
}

// State and time are set before the callbacks, so a callback that asks for the current state or
// calls Play works on the new one. The info is taken once, so the remaining behaviours still hear
// of this state if an earlier one plays another.
void Animator::Enter(int layer, int state, double time) {
    LayerState& runtime = _layers[static_cast<std::size_t>(layer)];
    runtime.state = state;
    runtime.time = time;
    if (runtime.weight > 0.f) PlayStateAnimation(StateOf(layer, state));
    const AnimatorStateInfo info = InfoOf(layer);
    const CallbackScope scope(_callbackDepth);
    for (const auto& behaviour : runtime.behaviours[static_cast<std::size_t>(state)]) behaviour->OnStateEnter(*this, info, layer);
}

// Only notifies; the layer keeps its state and time until Enter overwrites them. Callers compare
// the state afterwards to learn whether a callback played another.
void Animator::Exit(int layer) {
    LayerState& runtime = _layers[static_cast<std::size_t>(layer)];
    if (runtime.state < 0) return;
    const AnimatorStateInfo info = InfoOf(layer);
    const int state = runtime.state;
    const CallbackScope scope(_callbackDepth);
    for (const auto& behaviour : runtime.behaviours[static_cast<std::size_t>(state)]) behaviour->OnStateExit(*this, info, layer);
}

void Animator::Advance(int layer, double deltaTime) {
    LayerState& runtime = _layers[static_cast<std::size_t>(layer)];
    const int state = runtime.state;
    const AnimatorState& source = StateOf(layer, state);
    const double from = runtime.time;
    runtime.time += deltaTime * source.speed;
    const CallbackScope scope(_callbackDepth);
    if (const AnimationClip* clip = source.clip.Get()) {
        // Copied because an event may call Play and change the layer's time while the events of
        // this span are still being sent.
        const double to = runtime.time;
        Detail::ForEachEventBetween(*clip, from, to, [&](const AnimationEvent& event) {
            if (Detail::SendAnimationEvent(gameObject(), event) == 0) {
                Log::Warning("[Animator] AnimationEvent '" + event.functionName + "' of clip '" + clip->name() +
                                 "' has no receiver.",
                             this);
            }
        });
    }
    if (runtime.state != state) return;  // an event played another state
    const auto& behaviours = runtime.behaviours[static_cast<std::size_t>(state)];
    if (behaviours.empty()) return;
    const AnimatorStateInfo info = InfoOf(layer);
    for (const auto& behaviour : behaviours) behaviour->OnStateUpdate(*this, info, layer);
}

bool Animator::Holds(const AnimatorStateTransition& transition, double previousNormalized, double normalized,
                     bool loop) const {
    if (transition.hasExitTime) {
        // With exit 0.75 in a loop, moving from 1.7 to 1.8 takes floor(0.95) = 0 to floor(1.05) =
        // 1, so it is reached; moving from 1.8 to 1.9 stays at 1, so it is not.
        const double exit = transition.exitTime;
        // A looping state reaches an exit time below 1 once per loop; otherwise it stays reached.
        const bool reached = loop && exit < 1.0
                                 ? normalized >= exit && std::floor(normalized - exit) > std::floor(previousNormalized - exit)
                                 : normalized >= exit;
        if (!reached) return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const ParameterValue& value = _values[static_cast<std::size_t>(condition.parameter)];
        const bool isInt = _bound->parameters()[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Int;
        // Greater and Less compare as double, so an int 3 exceeds a threshold of 2.5; Equals and
        // NotEqual use the int value, with the threshold cut to a whole number.
        const double number = isInt ? value.intValue : value.floatValue;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If: holds = value.boolValue; break;
            case AnimatorConditionMode::IfNot: holds = !value.boolValue; break;
            case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
            case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
            case AnimatorConditionMode::Equals: holds = value.intValue == static_cast<int>(condition.threshold); break;
            case AnimatorConditionMode::NotEqual: holds = value.intValue != static_cast<int>(condition.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Any-state transitions come before the state's own, and within each list the first that holds
// wins, so order in the controller is priority.
bool Animator::TryTransition(int layer, double previousNormalized, double normalized) {
    const AnimatorControllerLayer& source = _bound->layers()[static_cast<std::size_t>(layer)];
    const int current = _layers[static_cast<std::size_t>(layer)].state;
    const bool loop = Loops(StateOf(layer, current));
    const AnimatorStateTransition* taken = nullptr;
    for (const AnimatorStateTransition& transition : source.anyStateTransitions) {
        // Without this skip an any-state transition whose condition stays true would re-enter its
        // own destination on each step.
        if (transition.destination == current && !transition.canTransitionToSelf) continue;
        if (Holds(transition, previousNormalized, normalized, loop)) {
            taken = &transition;
            break;
        }
    }
    for (const AnimatorStateTransition& transition : StateOf(layer, current).transitions) {
        if (taken != nullptr) break;
        if (Holds(transition, previousNormalized, normalized, loop)) taken = &transition;
    }
    if (taken == nullptr) return false;
    // Triggers are consumed only by the transition taken, so one tested by a failed transition
    // stays set. Clearing before Exit lets a callback set the trigger again for a later step.
    for (const AnimatorCondition& condition : taken->conditions) {
        if (_bound->parameters()[static_cast<std::size_t>(condition.parameter)].type == ParameterType::Trigger) {
            _values[static_cast<std::size_t>(condition.parameter)].boolValue = false;
        }
    }
    const int destination = taken->destination;
    // The offset is a fraction of the destination's length, not of the state being left: 0.25 into
    // a 2 s state starts at 0.5 s.
    const double time = static_cast<double>(taken->offset) * LengthOf(StateOf(layer, destination));
    Exit(layer);
    if (_layers[static_cast<std::size_t>(layer)].state != current) return true;  // an exit callback played a state
    Enter(layer, destination, time);
    return true;
}

void Animator::Step(float deltaTime) {
    if (!EnsureBound()) return;
    const double delta = static_cast<double>(deltaTime) * _speed;
    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer) {
        if (_layers[static_cast<std::size_t>(layer)].state < 0) {
            Enter(layer, _bound->layers()[static_cast<std::size_t>(layer)].defaultState, 0.0);
        }
        // Read again, because OnStateEnter may have played a different state.
        const int state = _layers[static_cast<std::size_t>(layer)].state;
        const double length = LengthOf(StateOf(layer, state));
        // Taken before Advance so that Holds can see which exit times this step crossed.
        const double before = _layers[static_cast<std::size_t>(layer)].time / length;
        Advance(layer, delta);
        if (_layers[static_cast<std::size_t>(layer)].state != state) continue;  // played elsewhere meanwhile
        TryTransition(layer, before, _layers[static_cast<std::size_t>(layer)].time / length);
    }
    // Runs after all layers have been stepped, so a state entered in this step already shows its
    // pose.
    ApplyCurves();
}

void Animator::ApplyCurves() {
    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer) {
        const LayerState& runtime = _layers[static_cast<std::size_t>(layer)];
        if (runtime.state < 0 || runtime.weight <= 0.f) continue;
        const AnimatorState& state = StateOf(layer, runtime.state);
        const AnimationClip* clip = state.clip.Get();
        if (clip == nullptr) continue;
        const double length = clip->length();
        // Times below 0 are held at 0. Above that a looping clip wraps and another holds its end:
        // at 2.5 s a 1 s clip is sampled at 0.5 when looping and at 1 otherwise.
        double time = std::max(runtime.time, 0.0);
        time = clip->isLooping() && length > 0.0 ? std::fmod(time, length) : std::min(time, length);
        for (const BoundCurve& bound : runtime.curves[static_cast<std::size_t>(runtime.state)]) {
            Transform* target = bound.target.Get();
            if (target == nullptr) continue;
            Detail::ApplyCurve(*target, bound.renderer.Get(), clip->curves()[bound.binding], static_cast<float>(time), runtime.weight);
        }
    }
}

}  // namespace Engine::Animation
