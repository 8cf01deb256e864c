#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

TEST(Vector3, LeftHandedBasis) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
}

TEST(Vector3, ProjectionsTolerateAZeroNormal) {
    const Vector3 v{2.f, 3.f, 4.f};
    EXPECT_EQ(Vector3::Project(v, Vector3(0.f, 5.f, 0.f)), Vector3(0.f, 3.f, 0.f));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0.f, 5.f, 0.f)), Vector3(2.f, 0.f, 4.f));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
}

TEST(Vector3, SlerpTurnsDirectionAndLerpsLength) {
    struct Case {
        const char* name;
        Vector3 a, b;
        float t;
        Vector3 expected;
    } cases[] = {
        {"quarter turn midpoint", Vector3::right * 2.f, Vector3::up * 4.f, 0.5f,
         Vector3(0.70710678f, 0.70710678f, 0.f) * 3.f},
        {"third of the way", Vector3::right, Vector3::forward, 1.f / 3.f, Vector3(0.8660254f, 0.f, 0.5f)},
        {"clamped", Vector3::right, Vector3::up, 1.5f, Vector3::up},
        {"parallel", Vector3::right, Vector3::right * 3.f, 0.5f, Vector3::right * 2.f},
        {"from zero", Vector3::zero, Vector3::up * 2.f, 0.25f, Vector3::up * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Vector3::Slerp(c.a, c.b, c.t), c.expected) << Vector3::Slerp(c.a, c.b, c.t);
    }
    EXPECT_EQ(Vector3::SlerpUnclamped(Vector3::right, Vector3::up, 2.f), Vector3::left);

    const Vector3 halfway = Vector3::Slerp(Vector3::right, Vector3::left * 3.f, 0.5f);
    EXPECT_NEAR(halfway.magnitude(), 2.f, 1e-5f) << "opposite directions still lerp the length";
    EXPECT_NEAR(Vector3::Dot(halfway, Vector3::right), 0.f, 1e-5f) << "and pass a perpendicular";
}

TEST(Vector3, AnglesInDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3(1.f, 0.f, 1.f)), 45.f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right, Vector3::forward, Vector3::up), -90.f, 1e-4f);
}

TEST(Vector3, MovesAndClampsByLength) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(0.f, 3.f, 4.f), 1.f), Vector3(0.f, 0.6f, 0.8f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one, Vector3::zero, 5.f), Vector3::zero);
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.f, 3.f, 4.f), 1.f), Vector3(0.f, 0.6f, 0.8f));
    EXPECT_EQ(Vector3::Reflect(Vector3(1.f, -1.f, 0.f), Vector3::up), Vector3(1.f, 1.f, 0.f));
    EXPECT_EQ(Vector3(9e-6f, 0.f, 0.f).normalized(), Vector3::zero);
}

TEST(Vector3, SmoothDampRespectsTheSpeedCap) {
    Vector3 position = Vector3::zero;
    Vector3 velocity = Vector3::zero;
    for (int frame = 0; frame < 50; ++frame) {
        position = Vector3::SmoothDamp(position, Vector3(0.f, 0.f, 100.f), velocity, 0.5f, 2.f, 0.02f);
    }
    EXPECT_LE(position.magnitude(), 2.f);
    EXPECT_GT(position.z, 1.f);
}

TEST(Vector3, PrintsTwoDecimals) {
    EXPECT_EQ(Vector3(1.f, -2.5f, 0.f).ToString(), "(1.00, -2.50, 0.00)");
}

}  // namespace
}  // namespace Engine
