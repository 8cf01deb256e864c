/*
 * Loads the comparer from JSON, hands it colliders directly and checks that its answer follows the
 * latest one.
 */
#include "framework/filters/ColliderTagComparer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/TestWorld.h"
#include "framework/filters/FiltersTypes.h"

namespace CoreFramework::FiltersModule {
namespace {

TEST(ColliderTagComparer, PermitsForTheLastColliderOfTheTargetTag) {
    Engine::Testing::TestWorld world;
    // Needed before LoadObjects, which finds the component by its registered name.
    RegisterFiltersTypes(Engine::TypeRegistry::Instance());
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    player->SetTag("Player");
    auto* playerCollider = player->AddComponent<Engine::Physics2D::BoxCollider2D>();
    // The wall is given no tag, so it does not match "Player".
    auto* wallCollider = Engine::GameObject::Create("Wall")->AddComponent<Engine::Physics2D::BoxCollider2D>();
    // _targetTag is private and has no setter, so the test sets it the way content does, through
    // the reflected field.
    const auto roots = world.LoadObjects(R"({"objects": [{"name": "Gate", "components": [
        {"type": "CoreFramework.FiltersModule.ColliderTagComparer", "_targetTag": "Player"}]}]})");
    auto* filter = roots[0]->GetComponent<ColliderTagComparer>();
    EXPECT_FALSE(filter->IsPermitted()) << "before any condition";
    filter->SetCondition(playerCollider);
    EXPECT_TRUE(filter->IsPermitted());
    EXPECT_TRUE(filter->IsPermitted()) << "the condition stays until the next one";
    filter->SetCondition(wallCollider);
    EXPECT_FALSE(filter->IsPermitted());
    // A null collider replaces the earlier condition like any other and gives a refusal, without
    // CompareTag being called.
    filter->SetCondition(nullptr);
    EXPECT_FALSE(filter->IsPermitted());
}

}  // namespace
}  // namespace CoreFramework::FiltersModule
