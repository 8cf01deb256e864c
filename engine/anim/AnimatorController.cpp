/*
 * Reads an animator controller from JSON and checks it before an animator runs it. Read takes the
 * parameters first, then LayerReader takes each layer in two passes, state names and then state
 * contents, because transitions refer to states and parameters by name. Those names end up as list
 * indices, which the animator uses directly. Errors are collected in the ReadContext while reading
 * goes on with fallback values, and Read raises them together at the end, so a controller is
 * returned only if no problem was recorded.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Detail/ContentReading.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"

namespace Engine::Animation {
namespace {

using Detail::CheckKeys;
using Detail::OpenObject;
using Detail::ReadList;
using Detail::ReadOptional;
using ParameterType = AnimatorControllerParameterType;

AnimatorControllerParameter ReadParameter(const Json& value, ReadContext& context) {
    AnimatorControllerParameter parameter;
    if (!OpenObject(value, "parameter", {"name", "type", "default"}, context)) return parameter;
    ReadOptional(value, "name", parameter.name, context);
    ReadOptional(value, "type", parameter.type, context);
    if (parameter.name.empty()) context.Problem("a parameter needs a \"name\"");
    if (!value.contains("type")) context.Problem("a parameter needs a \"type\"");
    parameter.nameHash = Animator::StringToHash(parameter.name);
    // The type must have been read by now, as it decides which field takes "default". A trigger
    // starts unset and may not have one.
    switch (parameter.type) {
        case ParameterType::Float: ReadOptional(value, "default", parameter.defaultFloat, context); break;
        case ParameterType::Int: ReadOptional(value, "default", parameter.defaultInt, context); break;
        case ParameterType::Bool: ReadOptional(value, "default", parameter.defaultBool, context); break;
        case ParameterType::Trigger:
            if (value.contains("default")) context.Problem("a trigger has no \"default\"");
            break;
    }
    return parameter;
}

// Reads one layer's states and transitions; names are resolved against the layer's states and
// the controller's parameters.
class LayerReader {
public:
    // Keeps references, not copies: the parameter list must be complete before the first layer is
    // read, and both lists must outlive the reader.
    LayerReader(const std::vector<AnimatorControllerParameter>& parameters,
                std::vector<std::unique_ptr<AnimationClip>>& ownClips)
        : _parameters(parameters), _ownClips(ownClips) {}

    AnimatorControllerLayer Read(const Json& value, ReadContext& context) {
        AnimatorControllerLayer layer;
        if (!OpenObject(value, "layer", {"name", "weight", "defaultState", "states", "anyState"}, context)) return layer;
        ReadOptional(value, "name", layer.name, context);
        ReadOptional(value, "weight", layer.defaultWeight, context);
        // Names first, so transitions may point at any state of the layer.
        layer.states = ReadList<AnimatorState>(value, "states", context, [](const Json& state, ReadContext& c) {
            // Takes the name alone in this pass. An entry that is not an object gets an empty name
            // and is left to ReadState.
            AnimatorState read;
            if (state.is_object()) ReadOptional(state, "name", read.name, c);
            read.nameHash = Animator::StringToHash(read.name);
            return read;
        });
        // StateIndex searches through this pointer, so it must be set before any state or
        // transition is resolved. It refers to a local and holds for this call.
        _layer = &layer;
        if (layer.states.empty()) context.Problem("a layer needs at least one state");
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            // FindState gives the first match, so a later twin finds a smaller index than its own:
            // in idle, run, idle the entry at 2 finds 0. Hashes are compared, so two names with
            // the same hash are refused too.
            if (layer.FindState(layer.states[i].nameHash) != static_cast<int>(i)) {
                context.Problem("state \"" + layer.states[i].name + "\" is named twice");
            }
        }
        // Second pass: entry i of the array fills the state made for it above, so both lists must
        // have the same order and length.
        if (auto states = value.find("states"); states != value.end() && states->is_array()) {
            for (std::size_t i = 0; i < states->size(); ++i) {
                FieldScope scope(context, "states[" + std::to_string(i) + "]");
                ReadState((*states)[i], layer.states[i], context);
            }
        }
        std::string defaultState = layer.states.empty() ? std::string() : layer.states.front().name;
        ReadOptional(value, "defaultState", defaultState, context);
        // An unknown name gives -1 and a recorded problem; raising it to 0 keeps the index
        // non-negative while the rest is read.
        layer.defaultState = std::max(0, StateIndex(defaultState, "defaultState", context));
        layer.anyStateTransitions = ReadList<AnimatorStateTransition>(
            value, "anyState", context, [this](const Json& t, ReadContext& c) { return ReadTransition(t, true, c); });
        return layer;
    }

private:
    void ReadState(const Json& value, AnimatorState& state, ReadContext& context) {
        if (!OpenObject(value, "state", {"name", "speed", "clip", "animation", "behaviours", "transitions"}, context)) return;
        if (state.name.empty()) context.Problem("a state needs a \"name\"");
        ReadOptional(value, "speed", state.speed, context);
        if (auto animation = value.find("animation"); animation != value.end()) {
            FieldScope scope(context, "animation");
            if (OpenObject(*animation, "animation", {"name", "loop"}, context)) {
                ReadOptional(*animation, "name", state.animationName, context);
                ReadOptional(*animation, "loop", state.animationLoop, context);
                if (state.animationName.empty()) context.Problem("an animation needs a \"name\"");
            }
        }
        if (auto clip = value.find("clip"); clip != value.end()) {
            FieldScope scope(context, "clip");
            state.clip = ReadClip(*clip, state.name, context);
        }
        if (auto behaviours = value.find("behaviours"); behaviours != value.end()) {
            FieldScope scope(context, "behaviours");
            if (behaviours->is_array()) {
                for (std::size_t i = 0; i < behaviours->size(); ++i) {
                    FieldScope item(context, "[" + std::to_string(i) + "]");
                    // A trial instance checks the record now; animators make their own later.
                    void* instance = Engine::Detail::CreatePolymorphic((*behaviours)[i], typeid(StateMachineBehaviour), context);
                    // Nothing but the recorded problems is kept from the trial; deleting a null
                    // result does nothing.
                    delete static_cast<StateMachineBehaviour*>(instance);
                }
                // Copied so that the records outlive the document; Animator::Bind creates
                // instances from them for each animator.
                state.behaviours = std::make_shared<const Json>(*behaviours);
            } else {
                Engine::Detail::ReportKind(context, "an array of behaviour records", *behaviours);
            }
        }
        state.transitions = ReadList<AnimatorStateTransition>(
            value, "transitions", context, [this](const Json& t, ReadContext& c) { return ReadTransition(t, false, c); });
    }

    // A string names a clip that the asset system loads; any other value is read as a clip written
    // in place, which this controller owns.
    Ref<AnimationClip> ReadClip(const Json& value, const std::string& stateName, ReadContext& context) {
        if (value.is_string()) {
            std::string error;
            Object* loaded = Assets::Current().Load(value.get<std::string>(), typeid(AnimationClip), error);
            auto* clip = dynamic_cast<AnimationClip*>(loaded);
            // The cast gives null both for a failed load and for an asset of another kind; loaded
            // tells which message fits.
            if (clip == nullptr) context.Problem(loaded == nullptr ? error : "'" + value.get<std::string>() + "' is not a clip");
            return clip;
        }
        // The list holds unique_ptrs, so the pointer returned here stays valid when later clips
        // make the list grow.
        _ownClips.push_back(AnimationClip::Read(value, stateName, context));
        return _ownClips.back().get();
    }

    AnimatorStateTransition ReadTransition(const Json& value, bool fromAnyState, ReadContext& context) {
        AnimatorStateTransition transition;
        // canTransitionToSelf is listed for any-state transitions alone, since TryTransition does
        // not consult it for a state's own.
        const bool opened = fromAnyState
                                ? OpenObject(value, "transition", {"to", "conditions", "exitTime", "offset", "canTransitionToSelf"}, context)
                                : OpenObject(value, "transition", {"to", "conditions", "exitTime", "offset"}, context);
        if (!opened) return transition;
        ReadOptional(value, "canTransitionToSelf", transition.canTransitionToSelf, context);
        std::string to;
        ReadOptional(value, "to", to, context);
        transition.destination = std::max(0, StateIndex(to, "to", context));
        // The key's presence switches the exit time on, so an "exitTime" of 0 still counts as one.
        transition.hasExitTime = value.contains("exitTime");
        ReadOptional(value, "exitTime", transition.exitTime, context);
        ReadOptional(value, "offset", transition.offset, context);
        transition.conditions = ReadList<AnimatorCondition>(
            value, "conditions", context, [this](const Json& c, ReadContext& ctx) { return ReadCondition(c, ctx); });
        // With neither, Holds would return true on every step and the state would be left at once.
        if (!transition.hasExitTime && transition.conditions.empty()) {
            context.Problem("a transition needs conditions or an \"exitTime\"");
        }
        return transition;
    }

    AnimatorCondition ReadCondition(const Json& value, ReadContext& context) {
        AnimatorCondition condition;
        if (!OpenObject(value, "condition", {"parameter", "mode", "threshold"}, context)) return condition;
        std::string name;
        ReadOptional(value, "parameter", name, context);
        ReadOptional(value, "mode", condition.mode, context);
        ReadOptional(value, "threshold", condition.threshold, context);
        const auto found = std::find_if(_parameters.begin(), _parameters.end(),
                                        [&](const AnimatorControllerParameter& p) { return p.name == name; });
        if (found == _parameters.end()) {
            context.Problem("unknown parameter \"" + name + "\"");
            return condition;
        }
        // The animator's _values has the same order, so this index serves both lists.
        condition.parameter = static_cast<int>(found - _parameters.begin());
        using Mode = AnimatorConditionMode;
        // A trigger takes If alone, a bool If or IfNot, a float Greater or Less, and an int those
        // two plus Equals and NotEqual. So Equals on a float is refused, while on an int it
        // passes.
        const bool flag = found->type == ParameterType::Bool || found->type == ParameterType::Trigger;
        const bool fits = flag ? (condition.mode == Mode::If || (condition.mode == Mode::IfNot && found->type == ParameterType::Bool))
                               : (condition.mode != Mode::If && condition.mode != Mode::IfNot &&
                                  (found->type == ParameterType::Int || (condition.mode != Mode::Equals && condition.mode != Mode::NotEqual)));
        if (!fits) context.Problem("mode does not fit the type of parameter \"" + name + "\"");
        return condition;
    }

    // Looks the name up by hash in the layer being read and returns -1 after recording the
    // problem; key puts the JSON field at fault into the message.
    int StateIndex(const std::string& name, const char* key, ReadContext& context) const {
        const int index = _layer->FindState(Animator::StringToHash(name));
        if (index < 0) context.Problem(std::string("\"") + key + "\": no state \"" + name + "\" in the layer");
        return index;
    }

    const std::vector<AnimatorControllerParameter>& _parameters;
    std::vector<std::unique_ptr<AnimationClip>>& _ownClips;
    const AnimatorControllerLayer* _layer = nullptr;
};

}  // namespace

// The first match wins, which the check for repeated names depends on; -1 means there is none.
int AnimatorControllerLayer::FindState(int nameHash) const {
    auto found = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.nameHash == nameHash; });
    return found != states.end() ? static_cast<int>(found - states.begin()) : -1;
}

// The index found here is also the parameter's place in the animator's _values.
int AnimatorController::FindParameter(int nameHash) const {
    auto found = std::find_if(_parameters.begin(), _parameters.end(),
                              [&](const AnimatorControllerParameter& p) { return p.nameHash == nameHash; });
    return found != _parameters.end() ? static_cast<int>(found - _parameters.begin()) : -1;
}

std::unique_ptr<AnimatorController> AnimatorController::Load(const std::string& path, const std::filesystem::path& file) {
    return Read(Detail::ReadJsonFile(path, file), path);
}

std::unique_ptr<AnimatorController> AnimatorController::Read(const Json& document, const std::string& path) {
    auto controller = std::make_unique<AnimatorController>();
    controller->SetName(std::filesystem::path(path).filename().string());
    ReadContext context(path);
    context.SetObject("controller");
    CheckKeys(document, {"parameters", "layers"}, "controller", context);
    // Must come before the layers, whose conditions are resolved against this list.
    controller->_parameters = ReadList<AnimatorControllerParameter>(document, "parameters", context, ReadParameter);
    for (std::size_t i = 0; i < controller->_parameters.size(); ++i) {
        if (controller->FindParameter(controller->_parameters[i].nameHash) != static_cast<int>(i)) {
            context.Problem("parameter \"" + controller->_parameters[i].name + "\" is named twice");
        }
    }
    // One reader serves all layers; their inline clips collect in the controller's _ownClips,
    // which keeps them alive as long as the controller.
    LayerReader layers(controller->_parameters, controller->_ownClips);
    controller->_layers = ReadList<AnimatorControllerLayer>(
        document, "layers", context, [&](const Json& value, ReadContext& c) { return layers.Read(value, c); });
    if (controller->_layers.empty()) context.Problem("a controller needs at least one layer");
    // If this throws, the unfinished controller is destroyed along with its inline clips.
    context.ThrowIfProblems();
    return controller;
}

}  // namespace Engine::Animation
