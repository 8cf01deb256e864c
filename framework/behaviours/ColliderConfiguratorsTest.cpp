/*
 * Checks that collider configurators find the collider beside them and pass settings on to it, and
 * that one without a collider reports an error.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/behaviours/BoxColliderConfigurator.h"
#include "framework/behaviours/PolygonColliderConfigurator.h"

namespace CoreFramework::CommonBehaviourModule::Colliders {
namespace {

TEST(ColliderConfigurators, ConfigureTheColliderOnTheirOwnObjectByDefault) {
    Engine::Testing::TestWorld world;
    Engine::GameObject* object = Engine::GameObject::Create("Piece");
    // The colliders go on before the configurators, because the box configurator looks for its
    // collider once, in Awake.
    auto* box = object->AddComponent<Engine::Physics2D::BoxCollider2D>();
    auto* polygon = object->AddComponent<Engine::Physics2D::PolygonCollider2D>();
    auto* boxConfigurator = object->AddComponent<BoxColliderConfigurator>();
    auto* polygonConfigurator = object->AddComponent<PolygonColliderConfigurator>();
    // Nothing was assigned by hand, so equality here shows that the lookup picked the component of
    // the matching type.
    EXPECT_EQ(boxConfigurator->GetValue(), box);
    EXPECT_EQ(polygonConfigurator->GetValue(), polygon);
    boxConfigurator->SetColliderSize({2, 3});
    boxConfigurator->SetColliderOffset({0.5f, 0});
    polygonConfigurator->SetColliderOffset({0, 1});
    EXPECT_EQ(box->size(), Engine::Vector2(2, 3));
    EXPECT_EQ(box->offset(), Engine::Vector2(0.5f, 0));
    EXPECT_EQ(polygon->offset(), Engine::Vector2(0, 1));

    // Capturing starts after the successful calls, so the count covers the lonely configurator
    // alone.
    Engine::Testing::LogCapture log;
    auto* lonely = Engine::GameObject::Create("Lonely")->AddComponent<BoxColliderConfigurator>();
    // No collider exists, so the setter logs once and returns without dereferencing null.
    lonely->SetColliderSize({1, 1});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[BoxColliderConfigurator] Nothing to configure"), 1);
}

}  // namespace
}  // namespace CoreFramework::CommonBehaviourModule::Colliders
