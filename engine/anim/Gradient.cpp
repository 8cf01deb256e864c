/*
 * Evaluates colour gradients and converts them to and from JSON. Colour keys and alpha keys form
 * two separate tracks, each sampled on its own, with the alpha result placed over the colour's.
 * Sampling uses a binary search and so needs sorted keys; the constructors and the JSON reader
 * therefore all pass their keys through SetKeys. The reader reports malformed parts and still
 * builds a gradient from the keys it could keep.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

#include "engine/data/FieldTraits.h"
#include "engine/math/Mathf.h"

namespace Engine::Animation {
namespace {

// The value of sorted `keys` at `time`: read(key) gives a key's value, mix(a, b, t) blends two.
template <class Key, class Read, class Mix>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, const Read& read, const Mix& mix) {
    // Finds the first key at or after `time`. With keys at 0, 0.5 and 1, a time of 0.7 gives the
    // key at 1 as next and 0.5 as previous, so the blend factor is 0.2 / 0.5 = 0.4.
    auto next = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& key, float t) { return key.time < t; });
    // `keys` must not be empty, as back() needs an element; Evaluate checks this before each call.
    if (next == keys.end()) return read(keys.back());
    // Past this line previous.time < time < next->time holds, so the divisor below is above zero
    // even when several keys share a time.
    if (next == keys.begin() || mode == GradientMode::Fixed || next->time == time) return read(*next);
    const Key& previous = *(next - 1);
    return mix(read(previous), read(*next), (time - previous.time) / (next->time - previous.time));
}

// The sort is stable, so keys with equal times keep their given order, which makes a hard step
// possible: with red then blue at 0.5, time 0.5 reads red and later times blend from blue.
template <class Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient()
    : Gradient({GradientColorKey{Color::white, 0.f}, GradientColorKey{Color::white, 1.f}},
               {GradientAlphaKey{1.f, 0.f}, GradientAlphaKey{1.f, 1.f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : _mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

// Times are not checked here. Evaluate clamps its argument to 0..1, so a key at 2 is never
// reached, yet values after the previous key still blend towards it.
void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SortKeys(colorKeys);
    SortKeys(alphaKeys);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    Color color = Color::white;
    if (!_colorKeys.empty()) {
        color = Sample(
            _colorKeys, time, _mode, [](const GradientColorKey& key) { return key.color; },
            [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
    }
    // Replaces whatever alpha the colour blend produced, which is why the alpha of a colour key
    // has no effect.
    color.a = _alphaKeys.empty() ? 1.f
                                 : Sample(
                                       _alphaKeys, time, _mode, [](const GradientAlphaKey& key) { return key.alpha; },
                                       [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
    return color;
}

}  // namespace Engine::Animation

namespace Engine {

using Animation::Gradient;
using Animation::GradientAlphaKey;
using Animation::GradientColorKey;
using Animation::GradientMode;

namespace {

// Reads {"<valueName>": v, "time": t} entries of `value[name]` with readValue(json, key).
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const Json& value, const char* name, const char* valueName, ReadContext& context,
                          const ReadValue& readValue) {
    std::vector<Key> keys;
    auto found = value.find(name);
    // An absent list gives no keys, which Evaluate reads as white or as alpha 1.
    if (found == value.end()) return keys;
    FieldScope scope(context, name);
    if (!found->is_array()) {
        Detail::ReportKind(context, "an array of keys", *found);
        return keys;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        FieldScope item(context, "[" + std::to_string(i) + "]");
        const Json& entry = (*found)[i];
        // With both names present, a size of 2 proves there is no extra key, so an entry with a
        // third member is rejected too.
        if (!entry.is_object() || !entry.contains(valueName) || !entry.contains("time") || entry.size() != 2) {
            Detail::ReportKind(context, (std::string("{\"") + valueName + "\": ..., \"time\": 0..1}").c_str(), entry);
            // Only this entry is dropped; the following ones are still read and reported under
            // their own index.
            continue;
        }
        Key key;
        FieldTraits<float>::Read(entry["time"], key.time, context);
        // An out-of-range time is reported, but the key is kept.
        if (key.time < 0.f || key.time > 1.f) context.Problem("key times lie in 0..1");
        readValue(entry[valueName], key, context);
        keys.push_back(key);
    }
    return keys;
}

}  // namespace

void FieldTraits<Gradient>::Read(const Json& value, Gradient& out, ReadContext& context) {
    // `out` is left untouched in this case.
    if (!value.is_object()) return Detail::ReportKind(context, "a gradient object", value);
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() != "colorKeys" && it.key() != "alphaKeys" && it.key() != "mode") {
            context.Problem("unknown gradient key \"" + it.key() + "\"");
        }
    }
    auto colors = ReadKeys<GradientColorKey>(value, "colorKeys", "color", context,
                                             [](const Json& v, GradientColorKey& key, ReadContext& c) {
                                                 FieldTraits<Color>::Read(v, key.color, c);
                                                 // An alpha given with the colour is dropped, so the
                                                 // key holds nothing that Evaluate would ignore and
                                                 // Write would leave out.
                                                 key.color.a = 1.f;
                                             });
    auto alphas = ReadKeys<GradientAlphaKey>(
        value, "alphaKeys", "alpha", context,
        [](const Json& v, GradientAlphaKey& key, ReadContext& c) { FieldTraits<float>::Read(v, key.alpha, c); });
    GradientMode mode = GradientMode::Blend;
    if (auto it = value.find("mode"); it != value.end()) {
        FieldScope scope(context, "mode");
        FieldTraits<GradientMode>::Read(*it, mode, context);
    }
    // Assigned even when problems were reported above; the constructor sorts the keys.
    out = Gradient(std::move(colors), std::move(alphas), mode);
}

// Keys are written in time order, which may differ from the order in the file they were read from.
Json FieldTraits<Gradient>::Write(const Gradient& gradient, WriteContext& context) {
    Json colors = Json::array();
    for (const GradientColorKey& key : gradient.colorKeys()) {
        colors.push_back({{"color", Json::array({key.color.r, key.color.g, key.color.b})}, {"time", key.time}});
    }
    Json alphas = Json::array();
    for (const GradientAlphaKey& key : gradient.alphaKeys()) alphas.push_back({{"alpha", key.alpha}, {"time", key.time}});
    return Json{{"colorKeys", std::move(colors)},
                {"alphaKeys", std::move(alphas)},
                {"mode", FieldTraits<GradientMode>::Write(gradient.mode(), context)}};
}

}  // namespace Engine
