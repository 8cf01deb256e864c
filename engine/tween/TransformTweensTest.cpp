/*
 * Checks the transform and camera tweens by stepping a test world in 0.25 s frames and comparing
 * the values read after them with ones worked out by hand. The fixture supplies a parent and a
 * child whose world and local positions differ, so a tween that drove the wrong space would show.
 * Tweens here use Ease::Linear, which makes the value at half the duration the plain midpoint.
 * Tables of cases share one object, so their loops put its state back before the next tween.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/CameraTweens.h"

namespace Engine::Tween {
namespace {

// Members are initialised in the order they are declared, so the world exists before the two
// objects are created in it.
class TransformTweensTest : public ::testing::Test {
protected:
    // The child's world position becomes (11, 1, 1), the start value of the world cases below.
    TransformTweensTest() {
        parent->transform().SetPosition({10.f, 0.f, 0.f});
        child->transform().SetLocalPosition({1.f, 1.f, 1.f});
    }
    // The value read after each 0.25 s frame.
    std::vector<Vector3> Play(int frames, const std::function<Vector3()>& read) {
        std::vector<Vector3> values;
        for (int i = 0; i < frames; ++i) {
            world.Step(0.25f);
            values.push_back(read());
        }
        return values;
    }

    Testing::TestWorld world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
};

// All cases last 0.5 s, so two frames give the midpoint and the end. World move runs from (11, 1,
// 1) to (13, 3, 5) and is at (12, 2, 3) halfway. The axis cases compare whole vectors, which also
// proves that the other two components stay put.
TEST_F(TransformTweensTest, ShortcutsAnimateTheirPropertyOnly) {
    Transform& t = child->transform();
    auto local = [&] { return t.localPosition(); };
    auto world = [&] { return t.position(); };
    struct Case {
        const char* name;
        std::function<Tweener()> start;
        std::function<Vector3()> read;
        Vector3 middle, end;
    } cases[] = {
        {"world move",
         [&] {
             return Move(t, {13.f, 3.f, 5.f}, 0.5f);
         },
         world,
         {12.f, 2.f, 3.f},
         {13.f, 3.f, 5.f}},
        {"local move",
         [&] {
             return LocalMove(t, {3.f, 3.f, 3.f}, 0.5f);
         },
         local,
         {2.f, 2.f, 2.f},
         {3.f, 3.f, 3.f}},
        {"world x", [&] { return MoveX(t, 15.f, 0.5f); }, world, {13.f, 1.f, 1.f}, {15.f, 1.f, 1.f}},
        {"world y", [&] { return MoveY(t, 3.f, 0.5f); }, world, {11.f, 2.f, 1.f}, {11.f, 3.f, 1.f}},
        {"world z", [&] { return MoveZ(t, -1.f, 0.5f); }, world, {11.f, 1.f, 0.f}, {11.f, 1.f, -1.f}},
        {"local x", [&] { return LocalMoveX(t, 3.f, 0.5f); }, local, {2.f, 1.f, 1.f}, {3.f, 1.f, 1.f}},
        {"local y", [&] { return LocalMoveY(t, -1.f, 0.5f); }, local, {1.f, 0.f, 1.f}, {1.f, -1.f, 1.f}},
        {"local z", [&] { return LocalMoveZ(t, 5.f, 0.5f); }, local, {1.f, 1.f, 3.f}, {1.f, 1.f, 5.f}},
        {"scale",
         [&] {
             return Scale(t, {3.f, 2.f, 0.f}, 0.5f);
         },
         [&] { return t.localScale(); },
         {2.f, 1.5f, 0.5f},
         {3.f, 2.f, 0.f}},
        {"snapped",
         [&] {
             // Halfway from (1, 1, 1) to (2, 4, 1) is (1.5, 2.5, 1), and rounding gives (2, 3, 1).
             // The 2.5 becoming 3 shows that halves are not rounded to the even number.
             return LocalMove(t, {2.f, 4.f, 1.f}, 0.5f, true);
         },
         local,
         {2.f, 3.f, 1.f},
         {2.f, 4.f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case; without it the expected midpoints, which are based on these
        // start values, would not hold.
        t.SetLocalPosition({1.f, 1.f, 1.f});
        t.SetLocalScale(Vector3::one);
        c.start().SetEase(Ease::Linear);
        EXPECT_EQ(Play(2, c.read), (std::vector<Vector3>{c.middle, c.end}));
    }
}

TEST_F(TransformTweensTest, AnchoredPositionAndCameraSize) {
    // The downcast is valid because the object is created with TransformKind::Rect.
    auto* rect =
        static_cast<RectTransform*>(&GameObject::Create("panel", nullptr, TransformKind::Rect)->transform());
    rect->SetAnchoredPosition({0.f, -2048.f});
    AnchorPos(*rect, {0.f, 0.f}, 0.5f).SetEase(Ease::Linear);
    GameObject* cameraObject = GameObject::Create("camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    OrthoSize(*camera, 7.f, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0.f, -1024.f));
    // Reaching 6 halfway to 7 means that a new camera starts with an orthographic size of 5.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.f);
    world.Step(0.25f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0.f, 0.f));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.f);
}

// Going from 350 to 10 degrees, the short way adds 20 and is at 360, the same as 0, halfway. The
// plain difference of -340 puts the midpoint at 180.
TEST_F(TransformTweensTest, FastRotationTakesTheShortWayAndBeyond360ThePlainDifference) {
    Transform& t = child->transform();
    struct Case {
        const char* name;
        RotateMode mode;
        float middleZ;
    } cases[] = {{"fast", RotateMode::Fast, 0.f}, {"beyond 360", RotateMode::FastBeyond360, 180.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.SetLocalEulerAngles({0.f, 0.f, 350.f});
        LocalRotate(t, {0.f, 0.f, 10.f}, 0.5f, c.mode).SetEase(Ease::Linear);
        world.Step(0.25f);
        // Compares orientations by the angle between them, since 360 and 0 degrees are different
        // numbers for the same rotation.
        EXPECT_NEAR(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0.f, 0.f, c.middleZ)), 0.f, 1e-2f);
        world.Step(0.25f);
        EXPECT_NEAR(Quaternion::Angle(t.localRotation(), Quaternion::Euler(0.f, 0.f, 10.f)), 0.f, 1e-2f);
    }
    // With the parent at 90 degrees the child starts at 90 in world space, so halfway to 180 is
    // 135. Driving the local angle instead would give 180 here.
    parent->transform().SetEulerAngles({0.f, 0.f, 90.f});
    t.SetLocalEulerAngles(Vector3::zero);
    Rotate(t, {0.f, 0.f, 180.f}, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25f);
    EXPECT_NEAR(Quaternion::Angle(t.rotation(), Quaternion::Euler(0.f, 0.f, 135.f)), 0.f, 1e-2f);
}

// With Linear a hop of height 2 follows 4 * 2 * p * (1 - p), where p is the progress within that
// hop: 1.5 at a quarter and 2 at the middle. With two hops, the first quarter of the jump is the
// top of hop one and the half is its landing. Snapping turns (3, 1.5, 1.5) into (3, 2, 2).
TEST_F(TransformTweensTest, JumpHopsAboveTheLineAndLandsOnTheEnd) {
    Transform& t = parent->transform();
    struct Case {
        const char* name;
        int jumps;
        bool snapping;
        std::vector<Vector3> expected;  // after each quarter of a 1 s jump from (0, 0, 0) to (4, 0, 2)
    } cases[] = {
        {"one hop", 1, false, {{1.f, 1.5f, 0.5f}, {2.f, 2.f, 1.f}, {3.f, 1.5f, 1.5f}, {4.f, 0.f, 2.f}}},
        {"two hops", 2, false, {{1.f, 2.f, 0.5f}, {2.f, 0.f, 1.f}, {3.f, 2.f, 1.5f}, {4.f, 0.f, 2.f}}},
        {"snapped", 1, true, {{1.f, 2.f, 1.f}, {2.f, 2.f, 1.f}, {3.f, 2.f, 2.f}, {4.f, 0.f, 2.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.SetPosition(Vector3::zero);
        Jump(t, {4.f, 0.f, 2.f}, 2.f, c.jumps, 1.f, c.snapping).SetEase(Ease::Linear);
        EXPECT_EQ(Play(4, [&] { return t.position(); }), c.expected);
    }
    // Start and end are the same point, so this is a hop on the spot, and one frame of 0.25 s
    // reaches its top, 1 unit up.
    LocalJump(child->transform(), {1.f, 1.f, 1.f}, 1.f, 1, 0.5f).SetEase(Ease::Linear);
    EXPECT_EQ(Play(1, [&] { return child->transform().localPosition(); })[0], Vector3(1.f, 2.f, 1.f));
}

TEST_F(TransformTweensTest, PathGoesThroughItsPointsAtConstantSpeed) {
    Transform& t = parent->transform();
    t.SetPosition(Vector3::zero);
    // The two sides measure 2 + 2 = 4 units, so at constant speed a quarter of the second covers 1
    // unit and the corner is reached after two frames. PathType::Linear shapes the route,
    // Ease::Linear the timing.
    const Vector3 corner[] = {{2.f, 0.f, 0.f}, {2.f, 2.f, 0.f}};
    Path(t, corner, 1.f, PathType::Linear).SetEase(Ease::Linear);
    EXPECT_EQ(Play(4, [&] { return t.position(); }),
              (std::vector<Vector3>{{1.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {2.f, 1.f, 0.f}, {2.f, 2.f, 0.f}}));

    t.SetPosition(Vector3::zero);
    // The arch is symmetric, so half the time leads to the middle waypoint and the heights at one
    // and three quarters match. The tolerances allow for a length measured from samples.
    const Vector3 arch[] = {{1.f, 1.f, 0.f}, {2.f, 0.f, 0.f}};
    Path(t, arch, 1.f).SetEase(Ease::Linear);
    const std::vector<Vector3> curve = Play(4, [&] { return t.position(); });
    EXPECT_GT(curve[0].y, 0.25f);  // a curve, not the straight line to the first point
    EXPECT_NEAR(curve[1].x, 1.f, 1e-3f);
    EXPECT_NEAR(curve[1].y, 1.f, 1e-3f);
    EXPECT_NEAR(curve[0].y, curve[2].y, 1e-3f);
    EXPECT_EQ(curve[3], Vector3(2.f, 0.f, 0.f));

    Transform& c = child->transform();
    const Vector3 offsets[] = {{0.f, 2.f, 0.f}};
    // SetRelative makes the waypoint an offset from the start, so (1, 1, 1) plus (0, 2, 0) ends at
    // (1, 3, 1).
    LocalPath(c, offsets, 0.5f).SetRelative().SetEase(Ease::Linear);
    EXPECT_EQ(Play(2, [&] { return c.localPosition(); }).back(), Vector3(1.f, 3.f, 1.f));
}

}  // namespace
}  // namespace Engine::Tween
