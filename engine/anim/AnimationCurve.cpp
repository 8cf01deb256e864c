/*
 * Evaluates keyed float curves, edits their keys and converts them to and from JSON. Evaluate
 * first maps the time into the key range with WrapTime, then finds the two keys around it and
 * blends them with Hermite. The binary searches in Evaluate and AddKey need keys sorted by time
 * without duplicates, which SetKeys and AddKey maintain for the other methods. The FieldTraits
 * reader builds a separate curve and assigns it to the output only at the end.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldTraits.h"
#include "engine/math/Mathf.h"

namespace Engine::Animation {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Blends two neighbouring keys with the cubic Hermite weights. Tangents are slopes per second
// while t runs from 0 to 1, hence the factor `span`. From (0, 0) to (2, 1) with both slopes 0.5,
// time 0.5 gives t = 0.25 and 0.140625 + 0.15625 - 0.046875 = 0.25, a point on the straight line.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    if (span <= 0.f) return to.value;
    // Steps are handled before the polynomial, where an infinite tangent times a zero weight would
    // give NaN.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.f * t3 - 3.f * t2 + 1.f;
    const float h10 = t3 - 2.f * t2 + t;
    const float h01 = -2.f * t3 + 3.f * t2;
    const float h11 = t3 - t2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // A single key avoids dividing by a zero time span; valueEnd is then ignored.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.f, 0.f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // The slope goes on the two tangents that face each other. The outer ones stay 0 because
    // Evaluate does not extrapolate past the end keys.
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The stable sort keeps keys of equal time in the order given, so `unique` keeps the first of
    // them: times 1 (value 4), 0, 1 (value 9) become 0 and 1 (value 4).
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys.erase(std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    _keys = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
    // Finds the first key that is not earlier, which is both the insertion point and the only
    // place where a key of the same time can be.
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    const Keyframe previous = _keys[static_cast<std::size_t>(index)];
    // Removed before inserting, so a key may keep its own time without colliding with itself. The
    // returned index counts without the old key: with keys at 0 and 1, moving index 0 to time 2
    // returns 1.
    _keys.erase(_keys.begin() + index);
    const int placed = AddKey(key);
    if (placed < 0) AddKey(previous);  // the time is taken: keep the curve as it was
    return placed;
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) _keys.erase(_keys.begin() + index);
}

float AnimationCurve::WrapTime(float time) const {
    const float first = _keys.front().time;
    const float last = _keys.back().time;
    const float span = last - first;
    if (span <= 0.f) return first;
    const bool before = time < first;
    // The last key's time counts as inside, so a looping curve still reaches its end value there
    // instead of jumping back to the first key.
    if (!before && time <= last) return time;
    switch (before ? _preWrapMode : _postWrapMode) {
        case WrapMode::Loop: return first + Mathf::Repeat(time - first, span);
        case WrapMode::PingPong: return first + Mathf::PingPong(time - first, span);
        case WrapMode::Clamp: break;
    }
    return before ? first : last;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    if (_keys.size() == 1) return _keys.front().value;
    time = WrapTime(time);
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    if (next == _keys.begin()) return _keys.front().value;
    // Reached at exactly the last key's time, when no key is later.
    if (next == _keys.end()) return _keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

}  // namespace Engine::Animation

namespace Engine {

using Animation::AnimationCurve;
using Animation::Keyframe;
using Animation::WrapMode;

// On a value that is not a curve, or an object without "keys", this returns early and `out` keeps
// what it held.
void FieldTraits<AnimationCurve>::Read(const Json& value, AnimationCurve& out, ReadContext& context) {
    const Json* keys = &value;
    AnimationCurve curve;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() != "keys" && it.key() != "preWrapMode" && it.key() != "postWrapMode") {
                context.Problem("unknown curve key \"" + it.key() + "\"");
            }
        }
        // The modes are read before "keys" is looked up, so a bad mode is reported even when the
        // keys are missing.
        WrapMode pre = WrapMode::Clamp;
        WrapMode post = WrapMode::Clamp;
        if (auto it = value.find("preWrapMode"); it != value.end()) {
            FieldScope scope(context, "preWrapMode");
            FieldTraits<WrapMode>::Read(*it, pre, context);
        }
        if (auto it = value.find("postWrapMode"); it != value.end()) {
            FieldScope scope(context, "postWrapMode");
            FieldTraits<WrapMode>::Read(*it, post, context);
        }
        curve.SetPreWrapMode(pre);
        curve.SetPostWrapMode(post);
        auto found = value.find("keys");
        if (found == value.end()) return context.Problem("a curve needs \"keys\"");
        keys = &*found;
    }
    if (!keys->is_array()) return Detail::ReportKind(context, "a curve: an array of keys or {\"keys\": [...]}", value);
    std::vector<Keyframe> read;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        FieldScope scope(context, "keys[" + std::to_string(i) + "]");
        const Json& key = (*keys)[i];
        float n[4] = {0.f, 0.f, 0.f, 0.f};
        // Two numbers leave both tangents at 0. Any other shape is checked against four, so a key
        // of three numbers is reported.
        const std::size_t count = key.is_array() && key.size() == 2 ? 2 : 4;
        if (!Detail::ReadNumbers(key, n, count, "[time, value] or [time, value, inTangent, outTangent]", context)) continue;
        // Compared with the last accepted key: of times 0, 2, 1, 3 only the 1 is reported and
        // skipped.
        if (!read.empty() && n[0] <= read.back().time) {
            context.Problem("key times must increase");
            continue;
        }
        read.push_back(Keyframe{n[0], n[1], n[2], n[3]});
    }
    curve.SetKeys(std::move(read));
    out = std::move(curve);
}

// Uses the object form with four numbers per key, even for a curve that was read from a bare array
// or from two-number keys.
Json FieldTraits<AnimationCurve>::Write(const AnimationCurve& curve, WriteContext& context) {
    Json keys = Json::array();
    for (const Keyframe& key : curve.keys()) keys.push_back(Json::array({key.time, key.value, key.inTangent, key.outTangent}));
    return Json{{"keys", std::move(keys)},
                {"preWrapMode", FieldTraits<WrapMode>::Write(curve.preWrapMode(), context)},
                {"postWrapMode", FieldTraits<WrapMode>::Write(curve.postWrapMode(), context)}};
}

}  // namespace Engine
