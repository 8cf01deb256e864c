#pragma once

#include <vector>

#include "engine/data/FieldTraitsFwd.h"

namespace Engine::Animation {

// What a curve yields before its first key (pre) or after its last (post).
enum class WrapMode {
    Clamp,     // the end key's value
    Loop,      // the key range repeats
    PingPong,  // the key range repeats, every other repeat backwards
};

// One key: a value at a time, with the slopes (value per second) of the curve arriving at it
// (`inTangent`) and leaving it (`outTangent`). An infinite tangent makes the segment a step that
// holds the earlier key's value.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

// A float over time made of keys joined by cubic Hermite segments. Keys are kept sorted by time;
// an empty curve evaluates to 0 and a single key to its value everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    // Inserts the key in time order and returns its index; a key at the time of another is refused (-1).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.f, 0.f}); }
    // Replaces the key at `index` (re-sorting when its time moved) and returns its new index;
    // -1, with the curve unchanged, when the index is out of range or another key has that time.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    void SetKeys(std::vector<Keyframe> keys);

    WrapMode preWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
    WrapMode postWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

private:
    float WrapTime(float time) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::Clamp;
    WrapMode _postWrapMode = WrapMode::Clamp;
};

}  // namespace Engine::Animation

namespace Engine {

// {"keys": [[time, value], [time, value, inTangent, outTangent], ...], "preWrapMode": "Clamp",
// "postWrapMode": "Loop"}, or the key array alone. See docs/animation-format.md.
template <>
struct FieldTraits<Animation::AnimationCurve> {
    static void Read(const Json& value, Animation::AnimationCurve& out, ReadContext& context);
    static Json Write(const Animation::AnimationCurve& curve, WriteContext& context);
};

}  // namespace Engine
