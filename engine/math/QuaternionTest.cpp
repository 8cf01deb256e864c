/*
 * Checks rotations against results that can be worked out by hand: quarter turns of the basis
 * axes, Euler and axis-angle round trips, interpolation, and rotations built from directions.
 * Several tests loop over a table of cases and use SCOPED_TRACE so that a failure names its row.
 * Results that may come out as q or -q go through ExpectSameRotation, while == is kept for places
 * where the sign has to match too. The tests share no state, so they can run in any order.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// Same rotation, whatever the quaternion's sign.
void ExpectSameRotation(Quaternion actual, Quaternion expected, float toleranceDegrees = 1e-3f) {
    // Angle works on |dot|, so q and -q are 0 apart. It also returns exactly 0 once |dot| exceeds
    // 1 - kEqualDotEpsilon, which corresponds to turns below about 0.16 degrees.
    EXPECT_LT(Quaternion::Angle(actual, expected), toleranceDegrees) << actual << " vs " << expected;
}

// Pins the handedness and the order of the Euler axes. In "z then x then y, all three", right goes
// to up by z, up to forward by x, and forward back to right by y; another order would end
// elsewhere. In "axis-angle" the axis has length sqrt(3), and dividing by it gives (0.5, 0.5, 0.5,
// 0.5), which cycles right to up.
TEST(Quaternion, TurnsPointsByQuarterTurns) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 point, expected;
    } cases[] = {
        {"0 about z", Quaternion::Euler(0.f, 0.f, 0.f), Vector3(1.f, 2.f, 3.f), Vector3(1.f, 2.f, 3.f)},
        {"90 about z", Quaternion::Euler(0.f, 0.f, 90.f), Vector3::right, Vector3::up},
        {"180 about z", Quaternion::Euler(0.f, 0.f, 180.f), Vector3(2.f, 1.f, 0.f), Vector3(-2.f, -1.f, 0.f)},
        {"270 about z", Quaternion::Euler(0.f, 0.f, 270.f), Vector3::right, Vector3::down},
        {"-90 about z", Quaternion::Euler(0.f, 0.f, -90.f), Vector3::up, Vector3::right},
        {"90 about y", Quaternion::Euler(0.f, 90.f, 0.f), Vector3::forward, Vector3::right},
        {"180 about y", Quaternion::Euler(0.f, 180.f, 0.f), Vector3::right, Vector3::left},
        {"270 about y", Quaternion::Euler(0.f, 270.f, 0.f), Vector3::forward, Vector3::left},
        {"90 about x", Quaternion::Euler(90.f, 0.f, 0.f), Vector3::forward, Vector3::down},
        {"180 about x", Quaternion::Euler(180.f, 0.f, 0.f), Vector3::up, Vector3::down},
        {"270 about x", Quaternion::Euler(270.f, 0.f, 0.f), Vector3::forward, Vector3::up},
        {"z then x then y", Quaternion::Euler(90.f, 0.f, 90.f), Vector3::right, Vector3::forward},
        {"z then x then y, all three", Quaternion::Euler(90.f, 90.f, 90.f), Vector3::right, Vector3::right},
        {"axis-angle", Quaternion::AngleAxis(120.f, Vector3(1.f, 1.f, 1.f)), Vector3::right, Vector3::up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rotation * c.point, c.expected) << c.rotation * c.point;
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Three different angles, one of them negative, so that swapped axes or a lost sign change the
    // result.
    const Vector3 angles{30.f, -50.f, 70.f};
    const Quaternion composed = Quaternion::AngleAxis(angles.y, Vector3::up) *
                                Quaternion::AngleAxis(angles.x, Vector3::right) *
                                Quaternion::AngleAxis(angles.z, Vector3::forward);
    ExpectSameRotation(Quaternion::Euler(angles), composed);
    const Vector3 p{0.3f, -1.2f, 2.f};
    // Rotates the point in three separate steps, innermost first, so the order is checked without
    // relying on the quaternion product.
    EXPECT_EQ(Quaternion::Euler(angles) * p,
              Quaternion::Euler(0.f, angles.y, 0.f) *
                  (Quaternion::Euler(angles.x, 0.f, 0.f) * (Quaternion::Euler(0.f, 0.f, angles.z) * p)));
}

// The expected angles differ from the input where another triple describes the same rotation. x =
// 120 lies outside the range eulerAngles returns, so it reads as 60 with y and z turned by 180.
// Input y = 360 gives a quaternion near -identity, whose angles still have to read as 0.
TEST(Quaternion, EulerAnglesRoundTripInto0To360) {
    struct Case {
        Vector3 input, expected;
        // Applies to rows that give no tolerance of their own.
        float tolerance = 2e-3f;
    } cases[] = {
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}},
        {{10.f, 20.f, 30.f}, {10.f, 20.f, 30.f}},
        {{-10.f, 0.f, 0.f}, {350.f, 0.f, 0.f}},
        {{0.f, 0.f, -90.f}, {0.f, 0.f, 270.f}},
        {{0.f, -0.001f, 0.f}, {0.f, 359.999f, 0.f}},
        {{0.f, 360.f, 720.f}, {0.f, 0.f, 0.f}},
        {{120.f, 0.f, 0.f}, {60.f, 180.f, 180.f}},
        {{80.f, 200.f, 10.f}, {80.f, 200.f, 10.f}},
        {{89.f, 30.f, 20.f}, {89.f, 30.f, 20.f}},
        {{89.9f, 30.f, 20.f}, {89.9f, 30.f, 20.f}},
        // So close to the lock a float quaternion fixes y and z only to about 0.01 degrees each
        // (y - z stays exact); the rotation itself still round-trips.
        {{89.99f, 30.f, 20.f}, {89.99f, 30.f, 20.f}, 0.02f},
        {{-89.9f, 200.f, 10.f}, {270.1f, 200.f, 10.f}},
        {{90.f, 30.f, 0.f}, {90.f, 30.f, 0.f}},
        {{90.f, 0.f, 30.f}, {90.f, 330.f, 0.f}},   // gimbal lock: z folds into y (y - z)
        {{-90.f, 0.f, 30.f}, {270.f, 30.f, 0.f}},  // ... or (y + z) looking straight up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.input);
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 angles = q.eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.f);
            // The upper bound is strict: a value just below a full turn that rounded up to 360
            // would fail here.
            EXPECT_LT(angles[axis], 360.f);
            // A plain difference that does not wrap, so 359.9999 against an expected 0 would fail.
            // ToWrappedDegrees folds such noise to 0, yet leaves 359.999 alone because it is 1e-3
            // short of the turn.
            EXPECT_NEAR(angles[axis], c.expected[axis], c.tolerance) << "axis " << axis << " of " << angles;
        }
        // Compares rotations rather than angles, since at gimbal lock the triple read back differs
        // from the input: (90, 0, 30) returns as (90, 330, 0).
        ExpectSameRotation(Quaternion::Euler(angles), q, 2e-3f);
    }
}

TEST(Quaternion, EulerAnglesAreExactForTheCommon2DCase) {
    for (float z : {0.f, 45.f, 90.f, 180.f, 270.f, 359.5f}) {
        SCOPED_TRACE(z);
        const Vector3 angles = Quaternion::Euler(0.f, 0.f, z).eulerAngles();
        // Exact comparison holds because x and y of the quaternion are 0: the two lengths in
        // eulerAngles are then equal, giving a pitch of 0, and its two angles are opposite, so
        // their sum cancels.
        EXPECT_EQ(angles.x, 0.f);
        EXPECT_EQ(angles.y, 0.f);
        EXPECT_NEAR(angles.z, z, 1e-4f);
    }
}

TEST(Quaternion, AngleAxisRoundTrip) {
    // Starts at a value ToAngleAxis cannot produce, as its angles are not negative.
    float angle = -1.f;
    Vector3 axis;
    Quaternion::AngleAxis(70.f, Vector3(0.f, 0.f, 5.f)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.f, 1e-4f);
    EXPECT_EQ(axis, Vector3::forward);

    // The sine is taken as a square root and so is not negative; a turn of -70 therefore comes
    // back as 70 about the reversed axis.
    Quaternion::AngleAxis(-70.f, Vector3::forward).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.f, 1e-4f);
    EXPECT_EQ(axis, Vector3::back);

    // With no turn there is no axis to recover, and dividing by a sine of 0 is avoided by
    // returning right.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.f);
    EXPECT_EQ(axis, Vector3::right);
    EXPECT_EQ(Quaternion::AngleAxis(30.f, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, AngleInverseAndEquality) {
    const Quaternion a = Quaternion::Euler(10.f, 20.f, 30.f);
    const Quaternion b = Quaternion::Euler(0.f, 0.f, 90.f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, b), 90.f, 1e-3f);
    // The half angles are 45 and -45 degrees, so the dot product is 0 and the angle 2 * acos(0) =
    // 180.
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion::Euler(0.f, 0.f, -90.f)), 180.f, 1e-3f);
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity);
    const Vector3 p{1.f, 2.f, 3.f};
    EXPECT_EQ(Quaternion::Inverse(a) * (a * p), p);
    EXPECT_EQ((a * b) * p, a * (b * p)) << "a * b applies b first";

    // Dot(a, negated) is about -1: Angle drops the sign and reports 0, while == needs a dot close
    // to +1.
    const Quaternion negated{-a.x, -a.y, -a.z, -a.w};
    EXPECT_EQ(Quaternion::Angle(a, negated), 0.f);
    EXPECT_NE(a, negated) << "== compares the sign";
    EXPECT_EQ(Quaternion(0.f, 0.f, 0.f, 2.f).normalized(), Quaternion::identity);
    EXPECT_EQ(Quaternion(0.f, 0.f, 0.f, 0.f).normalized(), Quaternion::identity);
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0.f, 0.f, 90.f), 0.5f),
                       Quaternion::Euler(0.f, 0.f, 45.f));
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0.f, 0.f, 90.f), 0.25f),
                       Quaternion::Euler(0.f, 0.f, 22.5f));
    // The half angles 5 and 175 degrees give a negative dot, so Slerp flips b and crosses 0 over
    // 20 degrees instead of going 340 the other way.
    ExpectSameRotation(
        Quaternion::Slerp(Quaternion::Euler(0.f, 0.f, 10.f), Quaternion::Euler(0.f, 0.f, 350.f), 0.5f),
        Quaternion::identity);
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0.f, 0.f, 270.f), 0.5f),
                       Quaternion::Euler(0.f, 0.f, -45.f));
    // t = 3 is clamped to 1 and stops at the end rotation.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0.f, 90.f, 0.f), 3.f),
                       Quaternion::Euler(0.f, 90.f, 0.f));
    // Here t = 2 passes through unclamped: the weights are -1 and about 1.73, which carry 60
    // degrees on to 120.
    ExpectSameRotation(
        Quaternion::SlerpUnclamped(Quaternion::identity, Quaternion::Euler(0.f, 0.f, 60.f), 2.f),
        Quaternion::Euler(0.f, 0.f, 120.f));
    // So small a turn puts the dot above kSlerpLinearDot and takes the linear branch, which avoids
    // dividing by a tiny sine.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0.f, 0.f, 0.02f), 0.5f),
                       Quaternion::Euler(0.f, 0.f, 0.01f), 1e-4f);
    // At t = 0.5 the weights are equal, so Lerp meets Slerp exactly halfway; at other values they
    // may differ.
    const Quaternion lerped = Quaternion::Lerp(Quaternion::identity, Quaternion::Euler(0.f, 0.f, 90.f), 0.5f);
    ExpectSameRotation(lerped, Quaternion::Euler(0.f, 0.f, 45.f));
    // The plain average of the two has length cos(22.5 degrees), about 0.924, so this fails
    // without the final Normalize.
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.f, 1e-6f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion target = Quaternion::Euler(0.f, 90.f, 0.f);
    // The angle is 90, so this is a Slerp at t = 30 / 90. The 30 done and 60 left add up to 90,
    // which shows the step stays on the direct path.
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity, target, 30.f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, step), 30.f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(step, target), 60.f, 1e-3f);
    // 120 / 90 is capped at 1, so the step does not overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, target, 120.f), target);
    // An angle of 0 returns the target before the division by that angle.
    EXPECT_EQ(Quaternion::RotateTowards(target, target, 5.f), target);
}

TEST(Quaternion, LookRotation) {
    struct Case {
        const char* name;
        Vector3 forward, upwards;
        Quaternion expected;
    } cases[] = {
        {"forward", Vector3::forward, Vector3::up, Quaternion::identity},
        {"right", Vector3(5.f, 0.f, 0.f), Vector3::up, Quaternion::Euler(0.f, 90.f, 0.f)},
        {"back", Vector3::back, Vector3::up, Quaternion::Euler(0.f, 180.f, 0.f)},
        {"rolled", Vector3::forward, Vector3::left, Quaternion::Euler(0.f, 0.f, 90.f)},
        {"down the slope", Vector3(0.f, -1.f, 1.f), Vector3::up, Quaternion::Euler(45.f, 0.f, 0.f)},
        {"straight up, up undefined", Vector3::up, Vector3::up, Quaternion::Euler(-90.f, 0.f, 0.f)},
        {"zero", Vector3::zero, Vector3::up, Quaternion::identity},
    };
    // In "straight up, up undefined" the cross product of upwards and forward vanishes, so the
    // result comes from FromToRotation instead of a basis.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::LookRotation(c.forward, c.upwards);
        ExpectSameRotation(q, c.expected);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-5f);
    }
    const Vector3 forward{1.f, 2.f, -3.f};
    const Quaternion q = Quaternion::LookRotation(forward, Vector3::up);
    EXPECT_EQ(q * Vector3::forward, forward.normalized());
    // The side axis is Cross(upwards, forward), hence perpendicular to up.
    EXPECT_NEAR((q * Vector3::right).y, 0.f, 1e-6f) << "no roll: the side axis stays level";
    // Rules out an upside-down result, which would also have a level side axis.
    EXPECT_GT((q * Vector3::up).y, 0.f);
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        const char* name;
        Vector3 from, to;
    } cases[] = {
        {"quarter", Vector3::right, Vector3::up},
        {"lengths ignored", Vector3(0.f, 0.f, 3.f), Vector3(2.f, 0.f, 2.f)},
        {"opposite", Vector3::up, Vector3::down},
        {"opposite diagonal", Vector3(1.f, 2.f, 3.f), Vector3(-1.f, -2.f, -3.f)},
        {"nearly opposite", Vector3::right, Vector3(-1.f, 1e-4f, 0.f)},
        {"same", Vector3::forward, Vector3::forward},
    };
    // The opposite rows have a zero cross product and take the half-turn branch. "same" has one
    // too, but its w is twice the product of the lengths rather than 0. "nearly opposite" is about
    // 179.994 degrees and must still use the real cross product.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // Both sides are normalized because a rotation keeps length and the inputs differ in
        // theirs.
        EXPECT_EQ(q * c.from.normalized(), c.to.normalized());
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-5f);
    }
    // Other rotations also take right to up, such as 120 degrees about (1, 1, 1), so the angle is
    // checked separately.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::identity, Quaternion::FromToRotation(Vector3::right, Vector3::up)),
        90.f, 1e-3f)
        << "the smallest rotation";
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, PrintsFiveDecimals) {
    // Covers ToString only; the << used in failure messages formats through a different helper.
    EXPECT_EQ(Quaternion::identity.ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace Engine
