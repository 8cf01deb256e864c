#pragma once

#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>

namespace Engine {

// Scalar maths: angles in degrees unless a name says radians, Lerp clamps t, Round rounds half to
// even. Degenerate inputs (a zero length, a zero time step) give a finite value, never NaN; each
// function says which.
class Mathf {
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159274f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive (denormal) float, 1.401298e-45.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Deg2Rad = PI * 2.f / 360.f;
    static constexpr float Rad2Deg = 1.f / Deg2Rad;

    // The int overloads are templates so that a mixed call such as Max(0, someFloat) or
    // Clamp(someFloat, 0, 1) picks the float overload.
    static float Abs(float f) { return std::fabs(f); }
    // Abs of the most negative int saturates to the largest int.
    template <std::same_as<int> Int>
    static constexpr Int Abs(Int value) {
        return value >= 0                                 ? value
               : value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                          : -value;
    }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    template <std::same_as<int> Int>
    static constexpr Int Min(Int a, Int b) {
        return a < b ? a : b;
    }
    template <std::same_as<int> Int>
    static constexpr Int Max(Int a, Int b) {
        return a > b ? a : b;
    }
    // Of an empty list: 0.
    static constexpr float Min(std::initializer_list<float> values) { return Extreme(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Extreme(values, false); }
    static constexpr int Min(std::initializer_list<int> values) { return Extreme(values, true); }
    static constexpr int Max(std::initializer_list<int> values) { return Extreme(values, false); }

    // Tests min first, then max, so min > max yields min for values below min and max otherwise.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : value > max ? max : value;
    }
    template <std::same_as<int> Int>
    static constexpr Int Clamp(Int value, Int min, Int max) {
        return value < min ? min : value > max ? max : value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.f;
    }
    // Lerp along the shorter way round; the result is not wrapped (LerpAngle(350, 10, 0.5) is 360).
    static float LerpAngle(float a, float b, float t);
    // Moves current towards target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    // MoveTowards for degrees, the shorter way round; lands exactly on target when within maxDelta.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // The shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // t wrapped into [0, length] (length itself comes out only through float rounding); 0 when
    // length is 0.
    static float Repeat(float t, float length);
    // Goes 0 -> length -> 0 as t grows by 2 * length; 0 when length is 0.
    static float PingPong(float t, float length);
    // Hermite interpolation from `from` to `to`, t clamped to [0, 1].
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.f * t * t * t + 3.f * t * t;
        return to * t + from * (1.f - t);
    }
    // Critically damped spring towards target. `currentVelocity` (units per second) carries over
    // between calls; smoothTime is roughly the time to reach the target (seconds, at least 0.0001);
    // the speed is capped at maxSpeed (pass Infinity for none); deltaTime is this step's seconds.
    // Never overshoots the target. A deltaTime of 0 returns current and leaves a finite velocity.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // SmoothDamp for degrees, the shorter way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);

    // 1 for zero and positive values (and -0), -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.f ? 1.f : -1.f; }

    // Round to nearest, halves to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. Independent of the FPU mode.
    static float Round(float f);
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // The int conversions saturate: NaN -> 0, values beyond the int range -> the nearest int limit.
    static int RoundToInt(float f) { return SaturateToInt(Round(f)); }
    static int FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
    static int CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }

    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon): a relative test with a tiny floor near 0.
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
    }

    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    // Trigonometry in radians.
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // False for 0 and negative values.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value: 1 for values up to 1, 2^30 (the largest int power of two)
    // for values above it.
    static int NextPowerOfTwo(int value);
    // The nearest power of two, the larger one on a tie (3 -> 4); 1 for values up to 1.
    static int ClosestPowerOfTwo(int value);

    // `f` rounded towards zero into an int, saturating like the ...ToInt functions.
    static int SaturateToInt(float f);

private:
    template <typename T>
    static constexpr T Extreme(std::initializer_list<T> values, bool wantMin) {
        if (values.size() == 0) return T{};
        T best = *values.begin();
        for (T value : values) {
            if (wantMin ? value < best : value > best) best = value;
        }
        return best;
    }
};

}  // namespace Engine
