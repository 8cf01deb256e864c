/*
 * Checks Vector2's numeric contract with small worked cases: the equality tolerance, normalization
 * cutoff, angle signs, movement and text. Most vector comparisons use the approximate ==, so
 * expected values such as (0.6, 0.8) need not match to the last bit. Where one component or a
 * scalar matters, the tests compare floats directly.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {
namespace {

TEST(Vector2, EqualityToleratesADifferenceBelowTenMicrounits) {
    EXPECT_EQ(Vector2(0.f, 0.f), Vector2(9.9e-6f, 0.f));
    // A difference of exactly 1e-5 squares to the threshold itself, and the strict < makes that
    // unequal.
    EXPECT_NE(Vector2(0.f, 0.f), Vector2(1e-5f, 0.f));
    // Floats near 100 are about 7.6e-6 apart, so these two are neighbours and still fall within
    // the tolerance.
    EXPECT_EQ(Vector2(100.f, 100.f), Vector2(100.f, 100.00001f));
    EXPECT_NE(Vector2(7.f, 7.f), Vector2(7.f, 7.0001f));
}

TEST(Vector2, NormalizedIsUnitOrZero) {
    EXPECT_EQ(Vector2(3.f, 4.f).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2(9e-6f, 0.f).normalized(), Vector2::zero) << "too short to have a direction";
    // 2e-5 is just above the cutoff, so it is divided by its own length instead of becoming zero.
    EXPECT_FLOAT_EQ(Vector2(2e-5f, 0.f).normalized().x, 1.f);
    Vector2 v{0.f, -5.f};
    v.Normalize();
    EXPECT_EQ(v, Vector2::down);
}

TEST(Vector2, AnglesInDegrees) {
    struct Case {
        const char* name;
        Vector2 from, to;
        float angle, signedAngle;
    } cases[] = {
        {"right to up", Vector2::right, Vector2::up, 90.f, 90.f},
        {"up to right", Vector2::up, Vector2::right, 90.f, -90.f},
        {"opposite", Vector2::right, Vector2::left, 180.f, 180.f},
        {"same", Vector2(2.f, 2.f), Vector2(1.f, 1.f), 0.f, 0.f},
        {"zero", Vector2::zero, Vector2::up, 0.f, 0.f},
        {"down-left", Vector2::right, Vector2(-1.f, -1.f), 135.f, -135.f},
    };
    // The opposite pair has a zero cross product, so its expected +180 also fixes that a zero sign
    // counts as positive. For down-left the product is 1 * -1 - 0 * -1 = -1, hence -135.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-4f);
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-4f);
    }
}

TEST(Vector2, MovesAndClampsByLength) {
    // The target is 5 away, so a step of 1 covers a fifth of (3, 4).
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(3.f, 4.f), 1.f), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(3.f, 4.f), 6.f), Vector2(3.f, 4.f))
        << "no overshoot";
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3.f, 4.f), 2.5f), Vector2(1.5f, 2.f));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3.f, 4.f), 9.f), Vector2(3.f, 4.f));
    // The dot product with up is -1, so the factor is 2 and y becomes 2 - 1 = 1.
    EXPECT_EQ(Vector2::Reflect(Vector2(1.f, -1.f), Vector2::up), Vector2(1.f, 1.f));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up) << "counter-clockwise";
    EXPECT_EQ(Vector2::Lerp(Vector2::zero, Vector2::one, 2.f), Vector2::one);
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2::zero, Vector2::one, 2.f), Vector2(2.f, 2.f));
}

TEST(Vector2, SmoothDampReachesTheTargetAndStops) {
    Vector2 position = Vector2::zero;
    Vector2 velocity = Vector2::zero;
    const Vector2 target{3.f, -4.f};
    // 300 frames of 1/60 s make 5 seconds, 25 times the smooth time. The same velocity variable
    // must be passed to every call, since it carries the motion from frame to frame.
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector2::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 1.f / 60.f);
        // The dot product measures progress along the target direction, whose full length is 5;
        // the extra 1e-4 allows for rounding.
        ASSERT_LE(Vector2::Dot(position, target.normalized()), 5.f + 1e-4f) << "overshot at frame " << frame;
    }
    EXPECT_EQ(position, target);
    EXPECT_LT(velocity.magnitude(), 1e-3f);
}

TEST(Vector2, ConvertsToAndFromVector3) {
    const Vector3 widened = Vector2(1.f, 2.f);
    EXPECT_EQ(widened.z, 0.f);
    const Vector2 narrowed = Vector3(1.f, 2.f, 3.f);
    EXPECT_EQ(narrowed, Vector2(1.f, 2.f));
}

TEST(Vector2, PrintsTwoDecimals) {
    EXPECT_EQ(Vector2(1.f, 2.5f).ToString(), "(1.00, 2.50)");
    // 0.125 is exact in binary, so it is a true tie at two decimals.
    EXPECT_EQ(Vector2(0.125f, -0.001f).ToString(), "(0.13, 0.00)") << "ties away from zero, no -0.00";
    EXPECT_EQ(Vector2(-1234.567f, Mathf::Infinity).ToString(), "(-1234.57, Infinity)");
    std::ostringstream full;
    // 1.0000001f is the float right after 1, which two decimals would show as 1.00.
    full << Vector2(0.1f, 1.0000001f);
    EXPECT_EQ(full.str(), "(0.1, 1.0000001)") << "diagnostics print every digit that matters";
}

}  // namespace
}  // namespace Engine
