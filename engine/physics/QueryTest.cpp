/*
 * Checks the 2D queries against small scenes whose distances can be worked out by hand.
 * QueryFixture lays out a row of colliders on the x axis for the overlap, ray and circle cast
 * tests, and the ColliderShapes tests build their own scenes to probe outlines and transform
 * changes. Colliders are compared by object name, with "none" for a null result. No test syncs by
 * hand: each query is expected to see the latest changes itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Physics2D {
namespace {

// Sets position and layer before adding the collider. The order of calls is also the enable order,
// which breaks ties between colliders at equal depth.
template <class C>
C* Make(const std::string& name, Vector3 position, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<C>();
}

std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders) names.push_back(c->gameObject().name());
    return names;
}

std::string NameOf(const Collider2D* collider) {
    return collider != nullptr ? collider->gameObject().name() : "none";
}

using Names_ = std::vector<std::string>;

// Along the x axis: a box at 0 (z 0), a circle over it nearer the camera (z -1), a box at 4 on
// layer 8, a line at 7, and a trigger circle at 10.
class QueryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Make<BoxCollider2D>("Box", {0, 0, 0});
        // Covers x from -0.25 to 0.75, so it overlaps the box but starts further right than the
        // box's edge at -0.5.
        Make<CircleCollider2D>("Circle", {0.25f, 0, -1})->SetRadius(0.5f);
        Make<BoxCollider2D>("Far", {4, 0, 0}, 8);
        Make<EdgeCollider2D>("Line", {7, 0, 0})->SetPoints({{0, -1}, {0, 1}});
        auto* trigger = Make<CircleCollider2D>("Trigger", {10, 0, 0});
        trigger->SetIsTrigger(true);
    }

    // Built before SetUp runs and new for each test, so no colliders carry over.
    Testing::TestWorld world;
};

TEST_F(QueryFixture, OverlapPointListsEveryColliderFrontToBack) {
    // At (0.1, 0) both shapes match and the lower z puts Circle first. The point (-0.4, 0.4) is
    // about 0.76 from the circle's centre, outside its radius of 0.5, so only the box remains.
    struct Case {
        Vector2 point;
        int mask;
        Names_ expected;
    } cases[] = {
        {{0.1f, 0}, kAllLayers, {"Circle", "Box"}},
        {{-0.4f, 0.4f}, kAllLayers, {"Box"}},
        {{4, 0}, kAllLayers, {"Far"}},
        {{4, 0}, kAllLayers & ~(1 << 8), {}},
        {{7, 0}, kAllLayers, {}},  // a line has no inside
        {{10, 0}, kAllLayers, {"Trigger"}},
        {{2, 0}, kAllLayers, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(Names(OverlapPointAll(c.point, c.mask)), c.expected);
        // The single query must agree with the head of the full list.
        EXPECT_EQ(NameOf(OverlapPoint(c.point, c.mask)), c.expected.empty() ? "none" : c.expected.front());
    }
    // The far box begins at x 3.5, a gap of 0.9 from 2.6: radius 1 bridges it and 0.8 does not.
    EXPECT_EQ(NameOf(OverlapCircle({2.6f, 0}, 1.f)), "Far");
    EXPECT_EQ(NameOf(OverlapCircle({2.6f, 0}, 0.8f)), "none");
}

TEST_F(QueryFixture, RaycastHitsTheNearestAndAZeroDirectionIsAPointQuery) {
    // From (-5, 0) the box edge at -0.5 is 4.5 away, so a reach of 4 falls short. Starting inside
    // gives distance 0 and a normal against the ray. The direction (3, 0) must be normalized, or
    // the line would not come out at distance 2. A zero direction finds the box even with distance
    // 0, since start overlaps ignore the distance.
    struct Case {
        const char* name;
        Vector2 origin, direction;
        float distance;
        int mask;
        std::string collider;
        float hitDistance;
        Vector2 point, normal;
    } cases[] = {
        {"from the left", {-5, 0}, {1, 0}, kInfinity, kAllLayers, "Box", 4.5f, {-0.5f, 0}, {-1, 0}},
        {"too short", {-5, 0}, {1, 0}, 4, kAllLayers, "none", 0, {}, {}},
        {"starting inside", {0, 0}, {1, 0}, kInfinity, kAllLayers, "Circle", 0, {0, 0}, {-1, 0}},
        {"masked", {2, 0}, {1, 0}, kInfinity, kAllLayers & ~(1 << 8), "Line", 5, {7, 0}, {-1, 0}},
        {"onto the line", {5, 0}, {3, 0}, kInfinity, kAllLayers, "Line", 2, {7, 0}, {-1, 0}},
        {"into the trigger", {12, 0}, {-1, 0}, kInfinity, kAllLayers, "Trigger", 1.5f, {10.5f, 0}, {1, 0}},
        {"zero direction on the stack",
         {0.1f, 0},
         {0, 0},
         kInfinity,
         kAllLayers,
         "Circle",
         0,
         {0.1f, 0},
         {0, 0}},
        {"zero direction on the box only",
         {-0.4f, 0.4f},
         {0, 0},
         0,
         kAllLayers,
         "Box",
         0,
         {-0.4f, 0.4f},
         {0, 0}},
        {"zero direction in the open", {2, 0}, {0, 0}, kInfinity, kAllLayers, "none", 0, {}, {}},
        {"nothing that way", {2, 0}, {0, 1}, kInfinity, kAllLayers, "none", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RaycastHit2D hit = Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(NameOf(hit.collider.Get()), c.collider);
        // A miss carries no values worth comparing; the name check above has already covered it.
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
    }
    // The hit at 4.5 is half of the requested 9.
    EXPECT_NEAR(Raycast({-5, 0}, {1, 0}, 9).fraction, 0.5f, 1e-3f);
}

TEST_F(QueryFixture, CircleCastFillsTheBufferNearestFirstAndStopsWhenItIsFull) {
    std::array<RaycastHit2D, 8> buffer;
    // The circle touches Circle and Box where it starts, so both come at distance 0 in depth
    // order. The other three follow at their near edge less the radius: 3.25, 6.75 and 9.25.
    const int all = CircleCast({0, 0}, 0.25f, {1, 0}, buffer);
    ASSERT_EQ(all, 5);
    std::vector<std::string> order;
    for (int i = 0; i < all; ++i) order.push_back(NameOf(buffer[static_cast<std::size_t>(i)].collider.Get()));
    EXPECT_EQ(order, (Names_{"Circle", "Box", "Far", "Line", "Trigger"}));  // the start overlaps first
    EXPECT_EQ(buffer[1].distance, 0.f);
    EXPECT_NEAR(buffer[2].distance, 3.25f, 1e-2f);  // the circle's rim meets the box at 3.5
    EXPECT_NEAR(buffer[2].centroid.x, 3.25f, 1e-2f);
    EXPECT_NEAR(buffer[2].point.x, 3.5f, 1e-2f);
    EXPECT_NEAR(buffer[2].normal.x, -1.f, 1e-3f);

    std::array<RaycastHit2D, 2> small;
    small[1].distance = -1;
    // Three colliders lie ahead but only two fit, so the trigger, the farthest, is left out.
    EXPECT_EQ(CircleCast({2, 0}, 0.25f, {1, 0}, small), 2);
    EXPECT_EQ(NameOf(small[0].collider.Get()), "Far");
    EXPECT_EQ(NameOf(small[1].collider.Get()), "Line");

    // After 1 unit the rim is at 3.25, still short of the box at 3.5.
    EXPECT_EQ(CircleCast({2, 0}, 0.25f, {1, 0}, small, 1.f), 0);
    EXPECT_EQ(CircleCast({2, 0}, 0.25f, {1, 0}, small, kInfinity, kAllLayers & ~(1 << 8)), 2);
    EXPECT_EQ(NameOf(small[0].collider.Get()), "Line");
    // The circle spans x 1.4 to 3.6, which reaches the far box but not the pair around the origin.
    EXPECT_EQ(CircleCast({2.5f, 0}, 1.1f, {0, 0}, small), 1);  // zero direction: the start only
    EXPECT_EQ(NameOf(small[0].collider.Get()), "Far");
    // An empty buffer is allowed and yields 0, although there are colliders on the path.
    EXPECT_EQ(CircleCast({2, 0}, 0.25f, {1, 0}, std::span<RaycastHit2D>()), 0);
}

TEST(ColliderShapes, FollowTheTransformWithScaleRotationAndParents) {
    Testing::TestWorld world;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 1, 0});  // a zero z scale is common in 2D content
    GameObject* child = GameObject::Create("Child", &parent->transform());
    auto* box = child->AddComponent<BoxCollider2D>();
    // Locally the box now covers x 0 to 1; the parent's scale stretches that to 0 to 2.
    box->SetOffset({0.5f, 0});
    EXPECT_EQ(NameOf(OverlapPoint({1.9f, 0})), "Child");  // offset and size doubled along x
    EXPECT_EQ(NameOf(OverlapPoint({-0.1f, 0})), "none");

    // A quarter turn carries the long side from x to y, so the box covers y 0 to 2 and x -0.5 to
    // 0.5. The bounds below allow 0.02 of slack.
    parent->transform().SetEulerAngles({0, 0, 90});
    EXPECT_EQ(NameOf(OverlapPoint({0, 1.9f})), "Child");
    EXPECT_EQ(NameOf(OverlapPoint({1.9f, 0})), "none");
    const Bounds bounds = box->bounds();
    EXPECT_NEAR(bounds.min().y, 0.f, 0.02f);
    EXPECT_NEAR(bounds.max().y, 2.f, 0.02f);

    parent->transform().SetLocalScale({0, 1, 1});  // no area: takes part in nothing
    EXPECT_EQ(OverlapPoint({0, 0.5f}), nullptr);
    EXPECT_FALSE(Raycast({-3, 0.5f}, {1, 0}));
    // Restoring the scale must bring the shape back. The rotation stays, so the box covers y 0 to
    // 1.
    parent->transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(NameOf(OverlapPoint({0, 0.9f})), "Child");
    // The local height of 3 lies along world x because of the rotation, giving x -1.5 to 1.5.
    box->SetSize({1, 3});  // a setting, not a transform, changed: seen at once too
    EXPECT_EQ(NameOf(OverlapPoint({1.4f, 0.5f})), "Child");
}

TEST(ColliderShapes, ConcavePolygonsCapsulesAndEdgesHaveTheirExactOutline) {
    Testing::TestWorld world;
    // An L: the notch at the upper right is outside.
    auto* l = Make<PolygonCollider2D>("L", {0, 0, 0});
    l->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    auto* capsule = Make<CapsuleCollider2D>("Capsule", {5, 0, 0});
    capsule->SetSize({1, 3});
    auto* wide = Make<CapsuleCollider2D>("Wide", {9, 0, 0});
    // With width 1 and height 3, a horizontal capsule has no straight part left and becomes a
    // circle of radius 1.5. The point (9.6, 1.4) is about 1.52 from the centre, just outside.
    wide->SetSize({1, 3});
    wide->SetDirection(CapsuleDirection2D::Horizontal);
    // The upright capsule has radius 0.5 and cap centres at y -1 and 1. The point (5.45, 1.45) is
    // about 0.64 from the upper centre, in the cut-off corner, while (5.45, 0.9) is beside the
    // straight part.
    struct Case {
        Vector2 point;
        const char* expected;
    } cases[] = {
        {{0.5f, 1.5f}, "L"},     {{1.5f, 0.5f}, "L"},      {{1.5f, 1.5f}, "none"},
        {{5, 1.45f}, "Capsule"}, {{5.45f, 1.45f}, "none"}, {{5.45f, 0.9f}, "Capsule"},
        {{9, 1.4f}, "Wide"},     {{9.6f, 1.4f}, "none"},  // shorter along its direction: a circle as wide as
                                                          // it is across
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(NameOf(OverlapPoint(c.point)), c.expected);
    }
    auto* edge = Make<EdgeCollider2D>("Zigzag", {0, -5, 0});
    // In world space the line climbs from (-1, -5) to (0, -4), so at x -0.5 it is met at y -4.5.
    edge->SetPoints({{-1, 0}, {0, 1}, {1, 0}});
    EXPECT_EQ(NameOf(Raycast({-0.5f, -10}, {0, 1}).collider.Get()), "Zigzag");
    EXPECT_NEAR(Raycast({-0.5f, -10}, {0, 1}).point.y, -4.5f, 1e-3f);
    // At x 1.5 the ray passes the zigzag but would meet the L at y 0. All objects here are on
    // layer 0, which the mask excludes.
    EXPECT_FALSE(Raycast({1.5f, -10}, {0, 1}, 20, ~(1 << 0)));
}

}  // namespace
}  // namespace Engine::Physics2D
