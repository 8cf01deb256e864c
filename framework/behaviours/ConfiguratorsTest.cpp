/*
 * Runs the box, polygon and sprite renderer configurators together on one object and checks that
 * each adopts the component of its own type. Values set through the collider configurators are
 * read back from the colliders. A configurator on an empty object must log its error instead.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/behaviours/BoxColliderConfigurator.h"
#include "framework/behaviours/PolygonColliderConfigurator.h"
#include "framework/behaviours/SpriteRendererMaterialConfigurator.h"

namespace CoreFramework::CommonBehaviourModule {
namespace {

TEST(Configurators, ConfigureTheColliderOnTheirOwnObjectByDefault) {
    Engine::Testing::TestWorld world;
    Engine::GameObject* object = Engine::GameObject::Create("Piece");
    // These must exist before the configurators are added, as the box configurator's Awake does
    // not search again later.
    auto* box = object->AddComponent<Engine::Physics2D::BoxCollider2D>();
    auto* polygon = object->AddComponent<Engine::Physics2D::PolygonCollider2D>();
    auto* boxConfigurator = object->AddComponent<Colliders::BoxColliderConfigurator>();
    auto* polygonConfigurator = object->AddComponent<Colliders::PolygonColliderConfigurator>();
    EXPECT_EQ(boxConfigurator->GetValue(), box);
    EXPECT_EQ(polygonConfigurator->GetValue(), polygon);
    boxConfigurator->SetColliderSize({2, 3});
    boxConfigurator->SetColliderOffset({0.5f, 0});
    polygonConfigurator->SetColliderOffset({0, 1});
    EXPECT_EQ(box->size(), Engine::Vector2(2, 3));
    EXPECT_EQ(box->offset(), Engine::Vector2(0.5f, 0));
    EXPECT_EQ(polygon->offset(), Engine::Vector2(0, 1));

    // Same order as above: the renderer first, then the configurator that is to find it.
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    auto* spriteConfigurator = object->AddComponent<SpriteRenderers::SpriteRendererMaterialConfigurator>();
    EXPECT_EQ(spriteConfigurator->GetValue(), renderer);
    // Checks only that a null sprite can be passed; nothing is read back afterwards.
    spriteConfigurator->SetSprite(nullptr);

    Engine::Testing::LogCapture log;
    // A fresh object with no collider leaves the field empty even after Awake.
    auto* lonely = Engine::GameObject::Create("Lonely")->AddComponent<Colliders::BoxColliderConfigurator>();
    lonely->SetColliderSize({1, 1});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[BoxColliderConfigurator] Nothing to configure"), 1);
}

}  // namespace
}  // namespace CoreFramework::CommonBehaviourModule
