#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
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

    ExpectNear(child.position(), {10, 2, 0});
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 1});
    EXPECT_NEAR(child.eulerAngles().z, 90.f, 1e-3f);

    child.SetPosition({10, 4, 0});
    ExpectNear(child.localPosition(), {2, 0, 0});
}

TEST(Transform, ZeroScaleOnAnAxisGivesNoNaN) {
    Testing::TestWorld world;
    Transform& parent = GameObject::Create("P")->transform();
    parent.SetLocalScale({1, 1, 0});
    Transform& child = GameObject::Create("C", &parent)->transform();
    child.SetPosition({3, 4, 5});
    const Vector3 local = child.localPosition();
    EXPECT_FALSE(std::isnan(local.x) || std::isnan(local.y) || std::isnan(local.z));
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
    ExpectNear(item.position(), {1, 1, 0});
    ExpectNear(item.localScale(), {0.5f, 0.5f, 0.5f});
    item.SetParent(nullptr, false);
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
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(root.Find("B/Leaf")->gameObject().name(), "Leaf");
    EXPECT_EQ(root.Find("A/Leaf"), nullptr);
}

TEST(Transform, RefusesToParentToADescendant) {
    Testing::TestWorld world;
    Transform& root = GameObject::Create("Root")->transform();
    Transform& child = GameObject::Create("Child", &root)->transform();
    root.SetParent(&child);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child.parent(), &root);
}

TEST(RectTransform, LayoutOfAnchorsAndPivotsInsideAParent) {
    Testing::TestWorld world;
    auto* canvas = static_cast<RectTransform*>(&GameObject::Create("Canvas", nullptr, TransformKind::Rect)->transform());
    canvas->SetSizeDelta({800, 600});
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
    EXPECT_EQ(Vector2(corner->localPosition()), Vector2(390, 90));
    corner->SetOffsetMin({-60, -60});
    EXPECT_EQ(corner->offsetMin(), Vector2(-60, -60));
}

}  // namespace
}  // namespace Engine
