/*
 * Checks transforms by building small hierarchies in a TestWorld, changing them through the public
 * setters and comparing the results with values worked out by hand or by a second route. The
 * Transform tests cover world and local conversion, the kept matrix, zero scale, reparenting and
 * sibling order. The RectTransform tests check how anchors, pivot and size delta turn into a
 * rectangle and a local position.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    // Rotations go through floating point, so a quarter turn does not give exact zeros and ones;
    // hence the tolerance.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
    Testing::TestWorld world;
    Transform& parent = GameObject::Create("P")->transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    Transform& child = GameObject::Create("C", &parent)->transform();
    child.SetLocalPosition({1, 0, 0});

    // The child's (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 2, 0) and moved by 10 along x.
    ExpectNear(child.position(), {10, 2, 0});
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 1});
    EXPECT_NEAR(child.eulerAngles().z, 90.f, 1e-3f);

    child.SetPosition({10, 4, 0});
    // Backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it is (4, 0, 0),
    // and halved it is (2, 0, 0).
    ExpectNear(child.localPosition(), {2, 0, 0});
}

// The matrix computed from scratch through the parent chain, for comparison with the kept one.
Matrix4x4 ChainMatrix(const Transform& t) {
    // Reads only local values, so it neither uses the kept matrices nor adds to worldMatrixCount.
    // It multiplies in the same order as localToWorldMatrix, which lets the two results be
    // compared for equality.
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() != nullptr ? ChainMatrix(*t.parent()) * local : local;
}

// The kept local-to-world matrix is computed once and again only after a change at or above it:
// a move, turn or scale of any ancestor, a new parent, a world placement.
TEST(Transform, KeptWorldMatrixFollowsEveryChangeAboveIt) {
    Testing::TestWorld world;
    Transform& top = GameObject::Create("Top")->transform();
    Transform& middle = GameObject::Create("Middle", &top)->transform();
    Transform& leaf = GameObject::Create("Leaf", &middle)->transform();
    Transform& elsewhere = GameObject::Create("Elsewhere")->transform();
    leaf.SetLocalPosition({1, 0, 0});
    elsewhere.SetLocalPosition({0, 7, 0});

    // The counter is shared by the whole process and never reset, so the test looks at
    // differences.
    const std::uint64_t first = Transform::worldMatrixCount();
    EXPECT_EQ(leaf.localToWorldMatrix(), ChainMatrix(leaf));
    EXPECT_EQ(Transform::worldMatrixCount() - first, 3u) << "the leaf and both ancestors, once each";
    const std::uint64_t kept = Transform::worldMatrixCount();
    leaf.localToWorldMatrix();
    middle.localToWorldMatrix();
    EXPECT_EQ(Transform::worldMatrixCount(), kept) << "nothing changed: the kept matrices are read";

    const std::function<void()> changes[] = {
        [&] { top.SetLocalPosition({10, 0, 0}); },
        [&] { top.SetLocalEulerAngles({0, 0, 90}); },
        [&] { middle.SetLocalScale({2, 3, 1}); },
        [&] { top.Rotate({0, 0, 30}); },
        [&] { middle.SetPosition({4, 4, 0}); },
        [&] { middle.SetParent(&elsewhere, false); },
        [&] { middle.SetParent(&top, true); },
        [&] { middle.SetParent(nullptr, true); },
    };
    // The changes build on one another. Reading the leaf after each one makes its matrix fresh
    // again, so the next change has to mark it stale by itself; without that read, a change that
    // failed to mark it would go unnoticed.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        EXPECT_EQ(leaf.localToWorldMatrix(), ChainMatrix(leaf)) << "change " << i;
    }
    // Middle was moved to the roots by the last change, so Elsewhere is no longer above the leaf,
    // whose matrix was just refreshed in the loop.
    const std::uint64_t beforeSibling = Transform::worldMatrixCount();
    elsewhere.SetLocalPosition({0, 8, 0});
    leaf.localToWorldMatrix();
    EXPECT_EQ(Transform::worldMatrixCount(), beforeSibling) << "a transform outside the chain changes nothing";
}

TEST(Transform, ZeroScaleOnAnAxisGivesNoNaN) {
    Testing::TestWorld world;
    Transform& parent = GameObject::Create("P")->transform();
    parent.SetLocalScale({1, 1, 0});
    Transform& child = GameObject::Create("C", &parent)->transform();
    child.SetPosition({3, 4, 5});
    const Vector3 local = child.localPosition();
    EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y) || std::isnan(local.z));
    // The parent's z scale is 0, so the requested 5 maps to local 0, and the world z then reads 0
    // as well. The other two axes are unaffected.
    ExpectNear(local, {3, 4, 0});
    ExpectNear(child.position(), {3, 4, 0});
}

TEST(Transform, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    Testing::TestWorld world;
    Transform& a = GameObject::Create("A")->transform();
    a.SetLocalPosition({5, 5, 0});
    a.SetLocalScale({2, 2, 2});
    Transform& item = GameObject::Create("Item")->transform();
    item.SetLocalPosition({1, 1, 0});

    item.SetParent(&a, true);
    // The local position becomes (1 - 5) / 2 = -2 on x and y, which the parent's scale and
    // position bring back to 1.
    ExpectNear(item.position(), {1, 1, 0});
    ExpectNear(item.localScale(), {0.5f, 0.5f, 0.5f});
    item.SetParent(nullptr, false);
    // With false the local values stay, so the item moves in the world from (1, 1, 0) to (-2, -2,
    // 0).
    ExpectNear(item.position(), item.localPosition());
    EXPECT_EQ(item.parent(), nullptr);
}

TEST(Transform, SiblingOrderAndPathLookup) {
    Testing::TestWorld world;
    Transform& root = GameObject::Create("Root")->transform();
    Transform& a = GameObject::Create("A", &root)->transform();
    Transform& b = GameObject::Create("B", &root)->transform();
    GameObject::Create("Leaf", &b);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    // B was created second and moved to the front, which pushes A from index 0 to 1.
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(root.Find("B/Leaf")->gameObject().name(), "Leaf");
    EXPECT_EQ(root.Find("A/Leaf"), nullptr);
}

TEST(Transform, RefusesToParentToADescendant) {
    Testing::TestWorld world;
    Transform& root = GameObject::Create("Root")->transform();
    Transform& child = GameObject::Create("Child", &root)->transform();
    // If this were accepted, the two would be each other's parent and walks up the chain, such as
    // root(), would not end. The refusal must leave both links untouched.
    root.SetParent(&child);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child.parent(), &root);
}

TEST(RectTransform, LayoutOfAnchorsAndPivotsInsideAParent) {
    Testing::TestWorld world;
    // The cast is valid because TransformKind::Rect makes the object with a RectTransform.
    auto* canvas = static_cast<RectTransform*>(&GameObject::Create("Canvas", nullptr, TransformKind::Rect)->transform());
    canvas->SetSizeDelta({800, 600});
    // The expected rectangle is measured from the element's own pivot, and the expected local
    // position runs from the parent's pivot to it. In the second case the anchor is the canvas
    // corner at (-400, -300), and adding (10, 20) gives (-390, -280). In the third the anchors
    // span 800 by 600, and the size delta of (-20, -40) leaves 780 by 560.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expectedRect;
        Vector2 expectedLocal;
    } cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {0, 0}},
        {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0, 100, 50}, {-390, -280}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-390, -280, 780, 560}, {0, 0}},
        {"stretched horizontally at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {-400, -80, 800, 80}, {0, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new element under the same canvas, so no setting carries over from the
        // case before.
        auto* rect = static_cast<RectTransform*>(&GameObject::Create("R", canvas, TransformKind::Rect)->transform());
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rect->rect(), c.expectedRect);
        EXPECT_EQ(Vector2(rect->localPosition()), c.expectedLocal);
    }
}

TEST(RectTransform, ResizingAParentKeepsChildrenAnchored) {
    Testing::TestWorld world;
    auto* panel = static_cast<RectTransform*>(&GameObject::Create("Panel", nullptr, TransformKind::Rect)->transform());
    panel->SetSizeDelta({400, 400});
    auto* corner = static_cast<RectTransform*>(&GameObject::Create("Corner", panel, TransformKind::Rect)->transform());
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    panel->SetSizeDelta({800, 200});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
    // The panel's top right corner is now at (400, 100) from its centre, and the kept offset of
    // (-10, -10) gives (390, 90). Before the resize the corner was at (200, 200).
    EXPECT_EQ(Vector2(corner->localPosition()), Vector2(390, 90));
    corner->SetOffsetMin({-60, -60});
    EXPECT_EQ(corner->offsetMin(), Vector2(-60, -60));
}

}  // namespace
}  // namespace Engine
