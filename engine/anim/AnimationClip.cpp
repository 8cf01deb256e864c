#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/anim/Detail/ContentReading.h"

namespace Engine::Animation {
namespace {

using Detail::CheckKeys;
using Detail::ReadList;
using Detail::ReadOptional;

constexpr std::array<std::pair<std::string_view, CurveProperty>, 10> kProperties{{
    {"position.x", CurveProperty::PositionX},
    {"position.y", CurveProperty::PositionY},
    {"position.z", CurveProperty::PositionZ},
    {"rotation.x", CurveProperty::RotationX},
    {"rotation.y", CurveProperty::RotationY},
    {"rotation.z", CurveProperty::RotationZ},
    {"scale.x", CurveProperty::ScaleX},
    {"scale.y", CurveProperty::ScaleY},
    {"scale.z", CurveProperty::ScaleZ},
    {"active", CurveProperty::Active},
}};

CurveBinding ReadBinding(const Json& value, ReadContext& context) {
    CurveBinding binding;
    if (!value.is_object()) {
        Engine::Detail::ReportKind(context, "{\"path\", \"property\", \"curve\"}", value);
        return binding;
    }
    CheckKeys(value, {"path", "property", "curve"}, "curve binding", context);
    ReadOptional(value, "path", binding.path, context);
    std::string property;
    ReadOptional(value, "property", property, context);
    auto known = std::find_if(kProperties.begin(), kProperties.end(), [&](const auto& p) { return p.first == property; });
    if (known == kProperties.end()) {
        context.Problem("unknown property \"" + property + "\"");
    } else {
        binding.property = known->second;
    }
    if (!value.contains("curve")) context.Problem("a curve binding needs \"curve\"");
    ReadOptional(value, "curve", binding.curve, context);
    return binding;
}

AnimationEvent ReadEvent(const Json& value, ReadContext& context) {
    AnimationEvent event;
    if (!value.is_object()) {
        Engine::Detail::ReportKind(context, "{\"time\", \"function\"}", value);
        return event;
    }
    CheckKeys(value, {"time", "function", "int", "float", "string"}, "event", context);
    ReadOptional(value, "time", event.time, context);
    ReadOptional(value, "function", event.functionName, context);
    ReadOptional(value, "int", event.intParameter, context);
    ReadOptional(value, "float", event.floatParameter, context);
    ReadOptional(value, "string", event.stringParameter, context);
    if (event.functionName.empty()) context.Problem("an event needs a \"function\"");
    return event;
}

}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::Read(const Json& value, std::string name, ReadContext& context) {
    auto clip = std::make_unique<AnimationClip>();
    clip->SetName(std::move(name));
    if (!value.is_object()) {
        Engine::Detail::ReportKind(context, "a clip object", value);
        return clip;
    }
    CheckKeys(value, {"length", "loop", "curves", "events"}, "clip", context);
    clip->_curves = ReadList<CurveBinding>(value, "curves", context, ReadBinding);
    clip->_events = ReadList<AnimationEvent>(value, "events", context, ReadEvent);
    std::stable_sort(clip->_events.begin(), clip->_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const CurveBinding& binding : clip->_curves) {
        if (!binding.curve.keys().empty()) clip->_length = std::max(clip->_length, binding.curve.keys().back().time);
    }
    ReadOptional(value, "length", clip->_length, context);
    ReadOptional(value, "loop", clip->_loop, context);
    if (clip->_length < 0.f) context.Problem("\"length\" cannot be negative");
    return clip;
}

}  // namespace Engine::Animation
