#include "utils/extensions/ExtensionTransform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

namespace Utils::Extensions {
namespace {

using Engine::GameObject;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(ExtensionTransform, SettersReplaceOnlyTheNamedComponents) {
    Engine::Testing::TestWorld world;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    Engine::Transform& t = child->transform();
    t.SetLocalPosition({1, 2, 3});

    ExtensionTransform::SetPositionX(t, 5);
    ExpectNear(t.localPosition(), {-5, 2, 3});
    ExtensionTransform::SetPositionXY(t, Vector3(20, 7, 99));
    ExpectNear(t.position(), {20, 7, 3});
    ExtensionTransform::SetLocalPositionZ(t, -1);
    ExpectNear(t.localPosition(), {10, 7, -1});
    ExtensionTransform::SetLocalPositionXY(t, Engine::Vector2(0, 0));
    ExpectNear(t.localPosition(), {0, 0, -1});

    ExtensionTransform::SetRotationXYZ(t, {0, 0, 30});
    ExtensionTransform::SetAngleZ(t, 45);
    EXPECT_NEAR(t.eulerAngles().z, 45.f, 1e-3f);
}

TEST(ExtensionTransform, AddChildrenOfCopiesEachChildInOrder) {
    Engine::Testing::TestWorld world;
    GameObject* source = GameObject::Create("Source");
    GameObject* a = GameObject::Create("A", &source->transform());
    a->transform().SetLocalPosition({1, 0, 0});
    a->transform().SetLocalScale({2, 2, 2});
    GameObject* b = GameObject::Create("B", &source->transform());
    b->SetActive(false);
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({0, 5, 0});

    ExtensionTransform::AddChildrenOf(target->transform(), source->transform());
    ASSERT_EQ(target->transform().childCount(), 2);
    EXPECT_EQ(ExtensionTransform::GetLastChildObject(target->transform()).activeSelf(), false);
    const Engine::Transform& first = *target->transform().GetChild(0);
    ExpectNear(first.localPosition(), {1, 0, 0});
    ExpectNear(first.localScale(), {2, 2, 2});

    ExtensionTransform::AddChildrenOf(target->transform(), source->transform(), true);
    EXPECT_EQ(target->transform().childCount(), 4);
    EXPECT_TRUE(ExtensionTransform::GetLastChildObject(target->transform()).activeSelf())
        << "enable activates copies";
    EXPECT_EQ(source->transform().childCount(), 2);
}

}  // namespace
}  // namespace Utils::Extensions
