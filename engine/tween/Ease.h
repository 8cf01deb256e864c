#pragma once

#include <cstdint>

namespace Engine::Tween {

// The shape of a tween's progress over time. `Unset` stands for the tween engine's default ease
// (TweenEngine::SetDefaultEase); content that leaves an ease out gets it.
enum class Ease : std::uint8_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // The value flashes between start and end (kFlashCount times towards the end) and lands on
    // the end: evenly (Flash), growing (InFlash), fading (OutFlash) or growing then fading.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Number of times a flash ease reaches the end value, the last one included.
inline constexpr int kFlashCount = 2;

// Progress for time fraction `t` in [0, 1]: 0 at 0 and 1 at 1 for every ease; Elastic and Back
// overshoot in between. `Unset` evaluates as Linear: the tween engine replaces it with its
// default before evaluating.
float EvaluateEase(Ease ease, float t);

}  // namespace Engine::Tween
