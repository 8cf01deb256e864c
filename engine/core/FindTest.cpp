/*
 * Checks the scene-wide component searches against a small hierarchy whose roots are expected in
 * the order they were created.
 */
#include "engine/core/Find.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

class Probe : public Behaviour {};

TEST(Find, WalksScenesInHierarchyOrderAndSkipsInactiveUnlessAsked) {
    Testing::TestWorld world;
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    Probe* inactive = hidden->AddComponent<Probe>();
    GameObject* parent = GameObject::Create("Parent");
    Probe* child = GameObject::Create("Child", &parent->transform())->AddComponent<Probe>();
    Probe* second = GameObject::Create("Second")->AddComponent<Probe>();

    // Hidden is the first root but inactive, so the default search moves on to Parent's child;
    // Second is a later root and comes after it.
    EXPECT_EQ(FindFirstObjectOfType<Probe>(), child);
    EXPECT_EQ(FindFirstObjectOfType<Probe>(true), inactive);
    EXPECT_EQ(FindObjectsOfType<Probe>(), (std::vector<Probe*>{child, second}));
    EXPECT_EQ(FindFirstObjectOfType<Behaviour>(), child) << "base classes match too";
}

}  // namespace
}  // namespace Engine
