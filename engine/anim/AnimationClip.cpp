/*
 * Builds an AnimationClip from JSON and looks up which sprite a binding shows at a given time.
 * Read passes the entries of "curves" and "events" to ReadBinding and ReadEvent, then sorts the
 * events and works out the clip's length from the bindings. Mistakes are collected in the
 * ReadContext that the readers share instead of stopping the read, so one pass can report several.
 * The caller must therefore check the context before relying on the returned clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/anim/Detail/ContentReading.h"

namespace Engine::Animation {
namespace {

using Detail::OpenObject;
using Detail::ReadList;
using Detail::ReadOptional;

// ReadBinding searches this table by exact, case-sensitive name, so the order of rows does not
// matter. A new CurveProperty can be used in content only once it has a row here, and the array
// size has to grow with it.
constexpr std::array<std::pair<std::string_view, CurveProperty>, 15> kProperties{{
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
    {"color.r", CurveProperty::ColorR},
    {"color.g", CurveProperty::ColorG},
    {"color.b", CurveProperty::ColorB},
    {"color.a", CurveProperty::ColorA},
    {"sprite", CurveProperty::Sprite},
}};

// [[time, "sprites/a.png"], ...] with increasing times.
std::vector<SpriteKeyframe> ReadSpriteKeys(const Json& value, ReadContext& context) {
    std::vector<SpriteKeyframe> keys;
    FieldScope scope(context, "sprites");
    if (!value.is_array()) {
        Engine::Detail::ReportKind(context, "an array of [time, sprite path]", value);
        return keys;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        FieldScope item(context, "[" + std::to_string(i) + "]");
        const Json& key = value[i];
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
            Engine::Detail::ReportKind(context, "[time, sprite path]", key);
            // A malformed entry is dropped, but the loop goes on so that later entries are still
            // checked.
            continue;
        }
        SpriteKeyframe read{0.f, nullptr};
        FieldTraits<float>::Read(key[0], read.time, context);
        // Compared with the last key kept. The order is reported here and not repaired, while
        // SpriteAt's binary search depends on it.
        if (!keys.empty() && read.time <= keys.back().time) context.Problem("key times must increase");
        FieldTraits<Ref<Engine::Sprite>>::Read(key[1], read.sprite, context);
        keys.push_back(std::move(read));
    }
    return keys;
}

CurveBinding ReadBinding(const Json& value, ReadContext& context) {
    CurveBinding binding;
    if (!OpenObject(value, "curve binding", {"path", "property", "curve", "sprites"}, context)) return binding;
    ReadOptional(value, "path", binding.path, context);
    std::string property;
    ReadOptional(value, "property", property, context);
    auto known = std::find_if(kProperties.begin(), kProperties.end(), [&](const auto& p) { return p.first == property; });
    if (known == kProperties.end()) {
        // The binding keeps its default PositionX, so an unknown name is checked further as a
        // curve binding. A missing "property" also lands here, with an empty name.
        context.Problem("unknown property \"" + property + "\"");
    } else {
        binding.property = known->second;
    }
    // The property decides which of the two key lists is read: a sprite binding returns before
    // "curve" is looked at, and the others never fill `sprites`.
    if (binding.property == CurveProperty::Sprite) {
        if (!value.contains("sprites") || value.contains("curve")) context.Problem("a sprite binding needs \"sprites\" (not \"curve\")");
        if (auto sprites = value.find("sprites"); sprites != value.end()) binding.sprites = ReadSpriteKeys(*sprites, context);
        return binding;
    }
    if (!value.contains("curve") || value.contains("sprites")) context.Problem("a curve binding needs \"curve\" (not \"sprites\")");
    ReadOptional(value, "curve", binding.curve, context);
    return binding;
}

AnimationEvent ReadEvent(const Json& value, ReadContext& context) {
    AnimationEvent event;
    if (!OpenObject(value, "event", {"time", "function", "int", "float", "string"}, context)) return event;
    ReadOptional(value, "time", event.time, context);
    ReadOptional(value, "function", event.functionName, context);
    ReadOptional(value, "int", event.intParameter, context);
    ReadOptional(value, "float", event.floatParameter, context);
    ReadOptional(value, "string", event.stringParameter, context);
    if (event.functionName.empty()) context.Problem("an event needs a \"function\"");
    return event;
}

}  // namespace

Engine::Sprite* CurveBinding::SpriteAt(float time) const {
    if (sprites.empty()) return nullptr;
    // Finds the first key later than `time`, then steps back one. With keys at 0, 0.5 and 1, time
    // 0.7 finds the key at 1 and yields the one at 0.5; time 0.5 also yields the key at 0.5.
    // Before the first key there is nothing to step back to, so the first is used.
    auto next = std::upper_bound(sprites.begin(), sprites.end(), time,
                                 [](float t, const SpriteKeyframe& key) { return t < key.time; });
    return (next == sprites.begin() ? next : next - 1)->sprite.Get();
}

std::unique_ptr<AnimationClip> AnimationClip::Read(const Json& value, std::string name, ReadContext& context) {
    auto clip = std::make_unique<AnimationClip>();
    clip->SetName(std::move(name));
    if (!OpenObject(value, "clip", {"length", "loop", "curves", "events"}, context)) return clip;
    clip->_curves = ReadList<CurveBinding>(value, "curves", context, ReadBinding);
    clip->_events = ReadList<AnimationEvent>(value, "events", context, ReadEvent);
    // Stable, so events with the same time keep the order they have in the content.
    std::stable_sort(clip->_events.begin(), clip->_events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // The default length is the latest last key of any binding: a curve ending at 1.5 and sprites
    // ending at 2 give 2. Events do not extend it. This has to come before "length" is read, so
    // that a given value replaces the derived one.
    for (const CurveBinding& binding : clip->_curves) {
        if (!binding.curve.keys().empty()) clip->_length = std::max(clip->_length, binding.curve.keys().back().time);
        if (!binding.sprites.empty()) clip->_length = std::max(clip->_length, binding.sprites.back().time);
    }
    ReadOptional(value, "length", clip->_length, context);
    ReadOptional(value, "loop", clip->_loop, context);
    if (clip->_length < 0.f) context.Problem("\"length\" cannot be negative");
    return clip;
}

}  // namespace Engine::Animation
