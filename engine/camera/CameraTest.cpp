/*
 * Checks the camera's coordinate conversions against worked positions, the combined matrix against
 * the stepwise conversion, and the choice of the main camera. Each test builds its own world, but
 * the screen size is static state, so the test that changes it sets it again at the end.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

TEST(Camera, ConversionsRoundTripAtCornersAndCentreForTwoScreens) {
    Testing::TestWorld world;
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({2, 1, -10});
    auto* camera = object->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), camera);

    // Expected positions follow from the default half height 5 and the camera at (2, 1, -10). On
    // 1920x1080 the half width is 5 * 16 / 9 = 8.89, so the lower left corner is at (-6.89, -4),
    // and a distance of 10 ends at z 0.
    struct Case {
        int width, height;
        Vector3 screen;
        Vector3 world;
    } cases[] = {
        {1920, 1080, {0, 0, 10}, {2 - 5 * 16.f / 9.f, -4, 0}},
        {1920, 1080, {1920, 1080, 10}, {2 + 5 * 16.f / 9.f, 6, 0}},
        {1920, 1080, {960, 540, 10}, {2, 1, 0}},
        {1080, 2340, {0, 2340, 10}, {2 - 5 * 1080.f / 2340.f, 6, 0}},
        {1080, 2340, {540, 1170, 10}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        const Vector3 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        EXPECT_NEAR(world.z, c.world.z, 1e-4f);
        // The tolerance in pixels is wider because an error in world units grows by the pixels per
        // unit, 108 on the first screen.
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4f);
    }
    // The screen still has the size of the last case, so this point is not its centre. Direction
    // and origin z do not depend on that.
    const Ray ray = camera->ScreenPointToRay({960, 540, 0});
    EXPECT_EQ(ray.direction(), Vector3(0, 0, 1));
    EXPECT_NEAR(ray.origin().z, -10 + camera->nearClipPlane(), 1e-5f);
    Screen::SetSize(1920, 1080);
}

TEST(Camera, WorldToScreenMatrixAgreesWithWorldToScreenPoint) {
    Testing::TestWorld world;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->transform().SetPosition({3, -2, -10});
    // With a rotation as well as an offset, factors multiplied in the wrong order would give
    // different points.
    camera->transform().SetEulerAngles({0, 0, 30});
    camera->SetOrthographicSize(4);
    const Matrix4x4 matrix = camera->worldToScreenMatrix();
    // The differing z values put the points 10, 12 and 7 units in front of the camera, so the
    // depth is compared too.
    for (const Vector3 point : {Vector3(0, 0, 0), Vector3(5, 1, 2), Vector3(-4, 7, -3)}) {
        SCOPED_TRACE(point.ToString());
        const Vector3 expected = camera->WorldToScreenPoint(point);
        const Vector3 actual = matrix.MultiplyPoint3x4(point);
        EXPECT_NEAR(actual.x, expected.x, 1e-2f);
        EXPECT_NEAR(actual.y, expected.y, 1e-2f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Testing::TestWorld world;
    // Enabled first but untagged, so it must not be chosen, neither now nor as a fallback once the
    // tagged camera is disabled.
    GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* tagged = GameObject::Create("Main");
    tagged->SetTag("MainCamera");
    auto* camera = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace Engine
