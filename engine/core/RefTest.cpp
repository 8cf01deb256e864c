/*
 * Exercises weak handles against a real world: objects are created, destroyed and stepped, and
 * each Ref is then read to see whether it still reaches its target. Destroy only asks for the
 * removal, and Step carries it out, so what a Ref reads depends on which side of Step it is
 * tested. Each test has its own TestWorld, which has to be declared before the first
 * GameObject::Create.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Not derived from Object, so Ref<IGreeter> finds the handle through the dynamic_cast branch of
// AsObject. That branch compiles only for a polymorphic type.
class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual int Greet() const = 0;
};

class Greeter : public Behaviour, public IGreeter {
public:
    int Greet() const override { return 42; }
};

TEST(Ref, ReadsEmptyOnceTheTargetIsDestroyed) {
    Testing::TestWorld world;
    GameObject* object = GameObject::Create("A");
    Ref<GameObject> toObject = object;
    Ref<Greeter> toComponent = object->AddComponent<Greeter>();
    Ref<IGreeter> toInterface = object->GetComponent<IGreeter>();
    // Goes through the converting constructor, which takes the raw pointer from Get() and looks up
    // the handle again from it.
    Ref<Component> upcast = toComponent;
    ASSERT_TRUE(toInterface);
    EXPECT_EQ(toInterface->Greet(), 42);
    EXPECT_EQ(upcast.Get(), object->GetComponent<Greeter>());

    World::Current().Destroy(object);
    EXPECT_TRUE(toObject) << "the object lives until the end of the frame";
    world.Step();
    EXPECT_FALSE(toObject);
    EXPECT_FALSE(toComponent);
    EXPECT_FALSE(toInterface);
    EXPECT_FALSE(upcast);
    EXPECT_TRUE(toInterface == nullptr);
}

TEST(Ref, DestroyingOneComponentLeavesTheObject) {
    Testing::TestWorld world;
    GameObject* object = GameObject::Create("A");
    Ref<Greeter> greeter = object->AddComponent<Greeter>();
    World::Current().Destroy(greeter.Get());
    world.Step();
    EXPECT_FALSE(greeter);
    EXPECT_EQ(object->GetComponent<Greeter>(), nullptr);
    EXPECT_EQ(object->components().size(), 1u) << "only the Transform is left";
}

TEST(Ref, ANewObjectInAFreedSlotIsNotReachedByAnOldHandle) {
    Testing::TestWorld world;
    GameObject* first = GameObject::Create("first");
    const Ref<GameObject> old = first;
    World::Current().Destroy(first);
    world.Step();
    GameObject* second = GameObject::Create("second");
    EXPECT_FALSE(old);
    // The upper 32 bits of a handle are compared with the instance ID, so the new object must have
    // been given a different ID.
    EXPECT_NE(second->GetInstanceID(), old.handle() >> 32);
}

TEST(Ref, APinnedObjectKeepsItsMemoryButReadsAsDestroyed) {
    Testing::TestWorld world;
    GameObject* object = GameObject::Create("A");
    Greeter* greeter = object->AddComponent<Greeter>();
    greeter->Pin();
    World::Current().Destroy(object);
    world.Step();
    EXPECT_EQ(world.world().pinnedDestroyedCount(), 1u);
    EXPECT_TRUE(greeter->IsDestroyed()) << "memory is still valid to read while pinned";
    EXPECT_FALSE(Ref<Greeter>(greeter)) << "a handle made now is empty too";
    greeter->Unpin();
    world.Step();
    EXPECT_EQ(world.world().pinnedDestroyedCount(), 0u);
}

TEST(Ref, EveryObjectIsReleasedWithTheWorld) {
    // The count covers more than this test, so only differences from this starting value are
    // compared.
    const std::size_t before = ObjectRegistry::LiveCount();
    {
        Testing::TestWorld world;
        GameObject* parent = GameObject::Create("P");
        GameObject::Create("C", &parent->transform())->AddComponent<Greeter>();
        EXPECT_EQ(ObjectRegistry::LiveCount(), before + 5) << "two objects, two transforms, one greeter";
    }
    EXPECT_EQ(ObjectRegistry::LiveCount(), before);
}

}  // namespace
}  // namespace Engine
