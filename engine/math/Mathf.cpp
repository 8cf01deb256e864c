/*
 * Holds the scalar functions too long for the header: angles, wrapping, damping, rounding and
 * powers of two. The angle functions reduce to their plain counterparts by way of DeltaAngle,
 * which itself rests on Repeat. No state is kept here; the spring's velocity belongs to the caller
 * and is passed in by reference.
 */
#include "engine/math/Mathf.h"

namespace Engine {

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns the target as given, not the unwrapped sum: from 350 to 10 with maxDelta 30 the
    // answer is 10, not 370. With maxDelta 5 the call below steps towards 370 and gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.f);
    // More than half a turn forwards is shorter backwards: from 10 to 350 is 340, which becomes
    // -20.
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.f) return 0.f;
    // floor, unlike truncation, wraps negatives upwards: -30 with length 360 gives -30 + 360 =
    // 330. The clamp absorbs float rounding at either end.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    // With length 3, a t of 4 is one past the peak and gives 3 - 1 = 2.
    return length - Abs(t - length);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    // A cheap, accurate approximation of exp(-omega * deltaTime).
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);

    // target is moved closer below when the speed limit applies, so the overshoot test needs the
    // real one.
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed: maxSpeed 10 and smoothTime 0.5 allow 5 units, so
    // going from 0 to 100 is treated as going from 0 to 5.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // temp must be taken from the old velocity before the next line replaces it, as the output
    // uses it too.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Overshot (or already there): stop on the target.
    if ((originalTarget - current > 0.f) == (output > originalTarget)) {
        output = originalTarget;
        // Without this the leftover speed would carry the next call past the target.
        currentVelocity = 0.f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Moves the target to within half a turn of current, so 350 to 10 becomes 350 to 370; the
    // result is not wrapped.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Round(float f) {
    float result = std::floor(f);
    const float fraction = f - result;  // exact for every float
    // On a tie only an odd floor moves up: -2.5 has floor -3, so it gives -2. The remainder of a
    // negative odd number is -1, hence the test against 0 rather than 1.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(result, 2.f) != 0.f)) result += 1.f;
    return result;
}

int Mathf::SaturateToInt(float f) {
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(f)) return 0;
    // 2^31 is exactly representable; every float below it and at or above -2^31 converts safely.
    if (f >= 2147483648.f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

int Mathf::NextPowerOfTwo(int value) {
    constexpr int largest = 1 << 30;
    if (value <= 1) return 1;
    // Without this the doubling loop would have to pass 2^30 and overflow int.
    if (value > largest) return largest;
    int power = 1;
    while (power < value) power <<= 1;
    return power;
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int next = NextPowerOfTwo(value);
    if (next <= value) return next;  // value is a power of two, or above 2^30
    const int previous = next >> 1;
    // The strict comparison sends ties upwards: 6 is 2 away from both 4 and 8 and gives 8, while 5
    // gives 4.
    return value - previous < next - value ? previous : next;
}

}  // namespace Engine
