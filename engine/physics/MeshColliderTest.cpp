/*
 * Checks the mesh collider by firing rays along z at flat quads: alone, through the world-wide
 * query, and with broken mesh data. MakeQuad puts a two-triangle quad into the world and
 * FromCamera starts each ray at z -10, so a quad at z 0 is hit at distance 10. Each test holds its
 * own TestWorld, declared before it creates its objects.
 */
#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"

namespace Engine::Physics {
namespace {

// A quad of half size `extents` whose texture coordinates run from uvMin to uvMax, built the way
// an erasable sprite builds its collider.
MeshCollider* MakeQuad(const std::string& name, Vector3 position, Vector2 extents, Vector2 uvMin,
                       Vector2 uvMax) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(position);
    auto* collider = object->AddComponent<MeshCollider>();
    // Corners go bottom left, bottom right, top left, top right. The winding 0, 2, 1 gives a
    // normal along -z, facing the rays from FromCamera, and corners 2 and 1 share the diagonal.
    collider->SetMesh({{-extents.x, -extents.y, 0},
                       {extents.x, -extents.y, 0},
                       {-extents.x, extents.y, 0},
                       {extents.x, extents.y, 0}},
                      {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}},
                      {0, 2, 1, 2, 3, 1});
    return collider;
}

Ray FromCamera(Vector2 point) {
    return Ray({point.x, point.y, -10}, Vector3::forward);
}

TEST(MeshCollider, RayGivesTheTextureCoordinateAlsoBeyondThePictureOfALargerCollider) {
    // Here k is 0.25, so texture coordinates run from -0.25 to 1.25 over the whole quad and 0 to 1
    // falls on the sprite. World x 4.5 lies 5.5/6 of the way across: 5.5/6 * 1.5 - 0.25 = 1.125.
    Testing::TestWorld world;
    // A sprite of half size (1, 0.5) under a collider 1.5 times as large: 0..1 covers the sprite.
    const float factor = 1.5f, k = factor * 0.5f - 0.5f;
    MeshCollider* quad = MakeQuad("Eraser", {2, 1, 0}, Vector2(1, 0.5f) * factor, {-k, -k}, {k + 1, k + 1});
    // The zero z scale makes the object's matrix impossible to invert, and the ray must still hit.
    quad->transform().SetLocalScale({2, 2, 0});  // world half size (3, 1.5) around (2, 1)

    struct Case {
        const char* name;
        Vector2 world;
        bool hit;
        Vector2 uv;
    } cases[] = {
        {"centre", {2, 1}, true, {0.5f, 0.5f}},
        {"the sprite's top right corner", {4, 2}, true, {1, 1}},
        {"the sprite's bottom left corner", {0, 0}, true, {0, 0}},
        {"beyond the sprite, inside the collider", {4.5f, -0.2f}, true, {1.125f, -0.1f}},
        {"the collider's corner", {-1, -0.5f}, true, {-0.25f, -0.25f}},
        {"outside the collider", {5.2f, 1}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        ASSERT_EQ(quad->Raycast(FromCamera(c.world), hit, 1000), c.hit);
        // A miss leaves the hit unfilled, so there is nothing more to compare.
        if (!c.hit) continue;
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
        EXPECT_NEAR(hit.distance, 10, 1e-4f);
        EXPECT_EQ(hit.point, Vector3(c.world.x, c.world.y, 0));
        EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
        EXPECT_EQ(hit.transform(), &quad->transform());
    }
    RaycastHit hit;
    EXPECT_FALSE(quad->Raycast(FromCamera({2, 1}), hit, 9.f));        // out of reach
    EXPECT_TRUE(quad->Raycast(Ray({2, 1, 10}, Vector3::back), hit));  // from behind
}

TEST(MeshCollider, WorldRaycastTakesTheNearestEnabledColliderOnTheMask) {
    Testing::TestWorld world;
    MeshCollider* back = MakeQuad("Back", {0, 0, 1}, {1, 1}, {0, 0}, {1, 1});
    MeshCollider* front = MakeQuad("Front", {0, 0, -1}, {1, 1}, {0, 0}, {1, 1});
    front->gameObject().SetLayer(5);
    RaycastHit hit;
    ASSERT_TRUE(Raycast(FromCamera({0.5f, 0.5f}), hit));
    EXPECT_EQ(hit.collider.Get(), front);
    ASSERT_TRUE(Raycast(FromCamera({0.5f, 0.5f}), hit, 1000, ~(1 << 5)));
    EXPECT_EQ(hit.collider.Get(), back);
    // The point (0.5, 0.5) lies above the diagonal x + y = 0, which puts it in the second
    // triangle.
    EXPECT_EQ(hit.triangleIndex, 1);
    front->SetEnabled(false);
    ASSERT_TRUE(Raycast(FromCamera({0.5f, 0.5f}), hit));
    EXPECT_EQ(hit.collider.Get(), back);
    // The back quad is 11 away, beyond the reach of 5.
    EXPECT_FALSE(Raycast(FromCamera({0.5f, 0.5f}), hit, 5));
}

TEST(MeshCollider, DropsTrianglesThatPointOutsideTheCorners) {
    Testing::TestWorld world;
    Testing::LogCapture log;
    auto* collider = GameObject::Create("Broken")->AddComponent<MeshCollider>();
    // Only the first triple survives: the second names corner 7 of three, and the last 2 starts an
    // incomplete one. A single texture coordinate for three corners leaves none stored.
    collider->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0}}, {0, 1, 2, 0, 1, 7, 2});
    EXPECT_EQ(collider->triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(collider->uv().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "[MeshCollider]"), 2);
    RaycastHit hit;
    ASSERT_TRUE(collider->Raycast(FromCamera({0.2f, 0.2f}), hit));
    EXPECT_EQ(hit.textureCoord, Vector2::zero);
    // At (0.2, 0.2) the corner weights are 0.6, 0.2 and 0.2; y belongs to the second corner.
    EXPECT_NEAR(hit.barycentricCoordinate.y, 0.2f, 1e-5f);
}

}  // namespace
}  // namespace Engine::Physics
