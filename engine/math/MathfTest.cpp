/*
 * Checks Mathf's rounding, comparison, wrapping, interpolation and damping functions against known
 * results. Most tests walk a table of cases and name the current row through SCOPED_TRACE, so a
 * failure inside the loop can be told apart. The rows lean on edges such as ties, infinities, zero
 * lengths and the ends of the int range. Apart from the NaN constant the tests share no state, so
 * they can run in any order.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

namespace Engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, RoundsHalfToEven) {
    struct Case {
        float value;
        float rounded;
    } cases[] = {{2.5f, 2.f},       {3.5f, 4.f},   {-2.5f, -2.f}, {-3.5f, -4.f},
                 {0.5f, 0.f},       {-0.5f, 0.f},  {1.5f, 2.f},   {2.4999998f, 2.f},
                 {2.5000002f, 3.f}, {-1.4f, -1.f}, {-1.6f, -2.f}, {8388609.f, 8388609.f},
                 {1e10f, 1e10f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::Round(c.value), c.rounded);
        // Casting 1e10 to int is undefined, so that row is caught before the cast and expects
        // saturation instead.
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded == 1e10f ? INT_MAX : static_cast<int>(c.rounded));
    }
}

// A float outside the int range cannot be cast, so these rows pin the replacement values: NaN
// gives 0, and anything too large or too small gives the nearest int limit. -2^31 is exactly
// representable and must still convert, whereas INT_MAX is not: as a float it rounds up to 2^31.
TEST(Mathf, IntConversionsSaturateAndNeverInvokeUndefinedBehaviour) {
    struct Case {
        float value;
        int round, floor, ceil;
    } cases[] = {
        {kNaN, 0, 0, 0},
        {Mathf::Infinity, INT_MAX, INT_MAX, INT_MAX},
        {Mathf::NegativeInfinity, INT_MIN, INT_MIN, INT_MIN},
        {3e9f, INT_MAX, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN},
        {2147483520.f, 2147483520, 2147483520, 2147483520},  // the largest float below 2^31
        {-2147483648.f, INT_MIN, INT_MIN, INT_MIN},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {2.7f, 3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
}

// The tolerance scales with the operands: 0.5 apart passes at one million, while 1e-7 apart fails
// next to zero. The floor is exclusive, as Epsilon * 7 passes and Epsilon * 8 does not. Two equal
// infinities are expected to differ, which fits a test on the difference, since infinity minus
// infinity is NaN.
TEST(Mathf, ApproximatelyIsRelativeWithADenormalFloor) {
    struct Case {
        float a, b;
        bool expected;
    } cases[] = {
        {1.f, 1.00000095f, true},   // 8 ulps: below 1e-6 relative
        {1.f, 1.00000107f, false},  // 9 ulps
        {1000000.f, 1000000.5f, true},
        {1000000.f, 1000001.25f, false},  // just over 1e-6 relative
        {0.f, Mathf::Epsilon * 7.f, true},
        {0.f, Mathf::Epsilon * 8.f, false},
        {0.f, 1e-7f, false},  // near zero the tolerance is not 1e-6 absolute
        {-2.f, -2.f, true},
        {Mathf::Infinity, Mathf::Infinity, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
        // The swapped call requires a symmetric tolerance, one that does not depend on which
        // operand comes first.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
    }
}

// Repeat has period length and PingPong twice that. For t = -0.5 and length 3, Repeat goes up one
// period to 2.5; PingPong sees 5.5 within its period of 6 and folds it to 3 - |5.5 - 3| = 0.5. At
// t = length they part: Repeat is back at 0 while PingPong is at its peak.
TEST(Mathf, RepeatAndPingPongWrap) {
    struct Case {
        float t, length, repeat, pingPong;
    } cases[] = {
        {0.f, 3.f, 0.f, 0.f},  {2.f, 3.f, 2.f, 2.f},    {3.f, 3.f, 0.f, 3.f},
        {4.f, 3.f, 1.f, 2.f},  {6.f, 3.f, 0.f, 0.f},    {-0.5f, 3.f, 2.5f, 0.5f},
        {-3.f, 3.f, 0.f, 3.f}, {7.5f, 2.5f, 0.f, 2.5f}, {1.f, 0.f, 0.f, 0.f},  // zero length: 0, not NaN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " over " << c.length);
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
    }
}

// The difference lies in (-180, 180]. From 10 to 350 the raw 340 becomes -20, and a half turn is
// +180 in both directions, never -180.
TEST(Mathf, AnglesGoTheShortWayRound) {
    struct Case {
        float current, target, delta;
    } cases[] = {
        {10.f, 350.f, -20.f}, {350.f, 10.f, 20.f},  {0.f, 180.f, 180.f}, {180.f, 0.f, 180.f},
        {0.f, 540.f, 180.f},  {0.f, -190.f, 170.f}, {720.f, 0.f, 0.f},   {-45.f, 45.f, 90.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta);
    }
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f) << "the result is not wrapped";
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.f, 350.f, 0.5f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.f, 350.f, 2.f), -10.f) << "t is clamped";
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f);
    // The step of 30 exceeds the remaining 20. Adding the difference to 350 would give 370, so 10
    // shows that the target itself is returned.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.f, 10.f, 30.f), 10.f) << "lands on the target as given";
}

TEST(Mathf, InterpolationEdges) {
    EXPECT_EQ(Mathf::Lerp(2.f, 4.f, 1.5f), 4.f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.f, 4.f, 1.5f), 5.f);
    // Equal ends would divide by zero; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(2.f, 2.f, 5.f), 0.f);
    // Reversed ends work too: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_EQ(Mathf::InverseLerp(4.f, 2.f, 3.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(2.f, 4.f, 9.f), 1.f);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625, exact in binary, so EXPECT_EQ is enough.
    EXPECT_EQ(Mathf::SmoothStep(0.f, 1.f, 0.25f), 0.15625f);
    EXPECT_EQ(Mathf::SmoothStep(10.f, 20.f, 0.5f), 15.f);
    EXPECT_EQ(Mathf::MoveTowards(0.f, 1.f, 5.f), 1.f);
    EXPECT_EQ(Mathf::MoveTowards(0.f, -10.f, 3.f), -3.f);
    EXPECT_EQ(Mathf::Clamp(5.f, 3.f, 1.f), 1.f) << "min above max: tested against min, then max";
    // 2 is below the minimum 3, so 3 is returned before the maximum of 1 is looked at.
    EXPECT_EQ(Mathf::Clamp(2, 3, 1), 3);
}

TEST(Mathf, SignAndExtremes) {
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.f);
    EXPECT_EQ(Mathf::Max({3.f, -1.f, 7.f, 2.f}), 7.f);
    EXPECT_EQ(Mathf::Min({3, -1, 7}), -1);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.f);
    // -INT_MIN does not fit in an int, so the result saturates.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
    // Mixed int and float arguments pick the float overloads, as callers expect.
    EXPECT_EQ(Mathf::Max(0, -2.5f), 0.f);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.f);
    // The return type identifies the chosen overload where the value may not: 1.5 truncated to int
    // and clamped to [0, 1] would also compare equal to 1.
    static_assert(std::is_same_v<decltype(Mathf::Min(3, 4)), int>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 1)), int>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    float value = 0.f;
    float velocity = 0.f;
    float highest = value;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is passed by reference and carries the motion from frame to frame. 300
        // steps of 0.02 make 6 seconds, twenty times the smoothing time of 0.3.
        value = Mathf::SmoothDamp(value, 10.f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        highest = Mathf::Max(highest, value);
    }
    EXPECT_LE(highest, 10.f);
    EXPECT_NEAR(value, 10.f, 1e-3f);
    EXPECT_NEAR(velocity, 0.f, 1e-2f);

    // The speed cap: from 0 towards 100 at most 2 units per second.
    value = 0.f;
    // Without this reset the second run would start with what the first one left behind.
    velocity = 0.f;
    for (int frame = 0; frame < 50; ++frame)
        value = Mathf::SmoothDamp(value, 100.f, velocity, 0.5f, 2.f, 0.02f);
    // 50 steps of 0.02 are one second, so a cap of 2 units per second allows at most 2. The lower
    // bound makes sure the value really moved.
    EXPECT_LE(value, 2.f);
    EXPECT_GT(value, 1.f);

    // A zero time step changes nothing and makes no NaN, even on the target.
    velocity = 3.f;
    EXPECT_EQ(Mathf::SmoothDamp(4.f, 8.f, velocity, 0.3f, Mathf::Infinity, 0.f), 4.f);
    EXPECT_EQ(velocity, 3.f);
    EXPECT_EQ(Mathf::SmoothDamp(8.f, 8.f, velocity, 0.3f, Mathf::Infinity, 0.f), 8.f);
    EXPECT_FALSE(std::isnan(velocity));
}

// Values of zero or less give 1. Ties go upwards: 3 is as near to 2 as to 4 and gives 4, and 6
// gives 8. 2^31 does not fit in an int, so above 2^30 the next power stays at 2^30, below the
// argument itself.
TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next, closest;
    } cases[] = {
        {-8, false, 1, 1},
        {0, false, 1, 1},
        {1, true, 1, 1},
        {2, true, 2, 2},
        {3, false, 4, 4},
        {5, false, 8, 4},
        {6, false, 8, 8},
        {7, false, 8, 8},
        {64, true, 64, 64},
        {65, false, 128, 64},
        {139, false, 256, 128},
        {1 << 30, true, 1 << 30, 1 << 30},
        {INT_MAX, false, 1 << 30, 1 << 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
    }
}

}  // namespace
}  // namespace Engine
