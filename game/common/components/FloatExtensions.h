#pragma once

namespace Curova::Common {

struct FloatExtensions {
    // True when a lies within epsilon of b (both ends included).
    static constexpr bool IsNearlyEqual(float a, float b, float epsilon) { return b - epsilon <= a && a <= b + epsilon; }
};

}  // namespace Curova::Common
