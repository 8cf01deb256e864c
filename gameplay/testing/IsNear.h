#pragma once

#include <gmock/gmock.h>

namespace Gameplay::Testing {

// Matches a vector (Vector2 or Vector3) within 1e-4 world units of `expected`.
MATCHER_P(IsNear, expected, "is within 1e-4 of " + ::testing::PrintToString(expected)) {
    return (arg - expected).magnitude() < 1e-4f;
}

}  // namespace Gameplay::Testing
