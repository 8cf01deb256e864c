/*
 * Checks that GetData hands out the carrier itself under another type, or throws when the carrier
 * is not of that type, for plain data objects as well as for a component.
 */
#include "gameplay/task_based/ITaskPurposeData.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/task_based/ObjectIdentifier.h"
#include "gameplay/task_based/VisualIdentifier.h"
#include "gameplay/task_based/VisualIdentifiersCollection.h"

namespace TaskBasedGameplayFramework::CoreModule {
namespace {

TEST(ITaskPurposeData, GetDataViewsTheCarrierItselfOrFails) {
    VisualIdentifier visual(7, {1, 2});
    VisualIdentifiersCollection collection({visual});
    ITaskPurposeData& visualData = visual;
    ITaskPurposeData& collectionData = collection;

    // Comparing addresses proves that no copy or wrapper was made.
    EXPECT_EQ(&visualData.GetData<IObjectIdentifier>(), &visual);
    EXPECT_EQ(&visualData.GetData<VisualIdentifier>(), &visual);
    EXPECT_EQ(&collectionData.GetData<VisualIdentifiersCollection>(), &collection);
    // The collection holds exactly one VisualIdentifier, yet it is not unwrapped to it.
    EXPECT_THROW(collectionData.GetData<VisualIdentifier>(), std::bad_cast);
    EXPECT_THROW(collectionData.GetData<IObjectIdentifier>(), std::bad_cast);
    EXPECT_THROW(visualData.GetData<VisualIdentifiersCollection>(), std::bad_cast);

    Engine::Testing::TestWorld world;
    auto* component = Engine::GameObject::Create("Cat")->AddComponent<ObjectIdentifier>();
    ITaskPurposeData& componentData = *component;
    EXPECT_EQ(&componentData.GetData<ObjectIdentifier>(), component);
    // Behaviour is no relative of ITaskPurposeData, so this is a sideways cast: it works only
    // because the dynamic type of the object derives from both.
    EXPECT_EQ(&componentData.GetData<Engine::Behaviour>(), component);
    EXPECT_THROW(componentData.GetData<VisualIdentifier>(), std::bad_cast);
}

}  // namespace
}  // namespace TaskBasedGameplayFramework::CoreModule
