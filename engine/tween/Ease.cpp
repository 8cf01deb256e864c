/*
 * Maps a time fraction to eased progress. The curves are written mainly as "in" forms that speed
 * up from 0; Out and InOut derive the other variants by mirroring, so a change to an in curve
 * changes its whole family. Bounce is the exception, written as its out form and mirrored back.
 * Everything here is a pure function of its arguments.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::Tween {
namespace {

constexpr float kPi = Mathf::PI;
// Makes InBack dip to about -0.1, near t = 0.42, before it climbs to 1.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

template <int N>
float InPower(float t) {
    float result = 1.f;
    for (int i = 0; i < N; ++i) result *= t;
    return result;
}

// In-out built from an in curve: the first half speeds up, the second mirrors it.
template <class In>
float InOut(float t, const In& in) {
    // The halves meet at 0.5 as long as in(1) is 1. For a square at t = 0.75 the result is 1 - 0.5
    // * 0.5 * 0.5 = 0.875.
    return t < 0.5f ? in(t * 2.f) * 0.5f : 1.f - in((1.f - t) * 2.f) * 0.5f;
}

template <class In>
float Out(float t, const In& in) {
    return 1.f - in(1.f - t);
}

float InSine(float t) {
    return 1.f - std::cos(t * kPi * 0.5f);
}
float InExpo(float t) {
    // The power alone gives 2^-10, about 0.001, at 0, so the start is pinned to an exact 0.
    return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
}
float InCirc(float t) {
    // The clamp keeps a t slightly above 1 from putting a negative number under the root, which
    // would give NaN.
    return 1.f - std::sqrt(std::fmax(0.f, 1.f - t * t));
}
float InBack(float t) {
    return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
}
float InElastic(float t) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    // A quarter period of shift puts the sine at -1 when t is 1, so the wave arrives at the end on
    // a crest.
    const float s = kElasticPeriod / 4.f;
    const float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * (2.f * kPi) / kElasticPeriod);
}
float OutBounce(float t) {
    // k is 2.75 squared, so the first arc reaches 1 exactly at t = 1 / 2.75. Each later arc is the
    // same parabola moved to its own low point, and neighbours meet at 1: at t = 2 / 2.75 the
    // second gives 0.25 + 0.75.
    constexpr float k = 7.5625f;
    if (t < 1.f / 2.75f) return k * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.f - OutBounce(1.f - t);
}

// 0 to 1 and back, ending on 1 after kFlashCount peaks.
float FlashWave(float t) {
    // Two peaks make 3 half waves: 1 at t = 1/3, 0 at 2/3 and 1 again at 1. The odd count is what
    // makes it end on 1.
    return 0.5f * (1.f - std::cos(kPi * (2.f * kFlashCount - 1.f) * t));
}
float InFlash(float t) {
    return FlashWave(t) * t;
}
float OutFlash(float t) {
    return 1.f - (1.f - FlashWave(t)) * (1.f - t);
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(t, InSine);
        case Ease::InOutSine:
            return InOut(t, InSine);
        case Ease::InQuad:
            return InPower<2>(t);
        case Ease::OutQuad:
            return Out(t, InPower<2>);
        case Ease::InOutQuad:
            return InOut(t, InPower<2>);
        case Ease::InCubic:
            return InPower<3>(t);
        case Ease::OutCubic:
            return Out(t, InPower<3>);
        case Ease::InOutCubic:
            return InOut(t, InPower<3>);
        case Ease::InQuart:
            return InPower<4>(t);
        case Ease::OutQuart:
            return Out(t, InPower<4>);
        case Ease::InOutQuart:
            return InOut(t, InPower<4>);
        case Ease::InQuint:
            return InPower<5>(t);
        case Ease::OutQuint:
            return Out(t, InPower<5>);
        case Ease::InOutQuint:
            return InOut(t, InPower<5>);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(t, InExpo);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(t, InCirc);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(t, InElastic);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(t, InBack);
        case Ease::InOutBack:
            return InOut(t, InBack);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
        case Ease::Flash:
            return FlashWave(t);
        case Ease::InFlash:
            return InFlash(t);
        case Ease::OutFlash:
            return OutFlash(t);
        case Ease::InOutFlash:
            // Both halves give 0.5 in the middle, where InFlash ends on 1 and OutFlash begins at
            // 0.
            return t < 0.5f ? 0.5f * InFlash(2.f * t) : 0.5f + 0.5f * OutFlash(2.f * t - 1.f);
    }
    // Reached only by a value that is no enumerator; it plays as linear.
    return t;
}

}  // namespace Engine::Tween
