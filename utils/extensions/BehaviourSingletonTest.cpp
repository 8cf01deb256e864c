#include "utils/extensions/BehaviourSingleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Utils {
namespace {

using Engine::GameObject;
using Engine::World;

std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

// Records its hooks as "Object.Hook".
template <class Self>
class Recording : public BehaviourSingleton<Self> {
protected:
    void OnAwakened() override { Record("OnAwakened"); }
    void OnStarted() override { Record("OnStarted"); }
    void OnDestroyed() override { Record("OnDestroyed"); }

private:
    void Record(const char* hook) { Hooks().push_back(this->gameObject().name() + "." + hook); }
};

class AudioHub : public Recording<AudioHub> {};
class Resolver : public Recording<Resolver> {};

class BehaviourSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hooks().clear();
        Engine::TypeRegistry::Instance().Register<AudioHub>("Tests.AudioHub");
        Engine::Assets::SetContentRoot(_content.path());
    }
    void TearDown() override { Engine::Assets::SetContentRoot({}); }

    void WriteScene(const std::string& name, const std::string& objectName) {
        const std::string json =
            R"({"objects": [{"name": ")" + objectName + R"(", "components": [{"type": "Tests.AudioHub"}]}]})";
        ASSERT_TRUE(Engine::FileSystem::WriteAtomically(_content / ("scenes/" + name + ".scene.json"), json));
    }

    Engine::Testing::TempFolder _content;
    Engine::Testing::TestWorld _world;
};

TEST_F(BehaviourSingletonTest, FirstAccessCreatesTheNamedObjectAndRunsTheHooksOnce) {
    AudioHub* hub = AudioHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject().name(), "__AudioHub (Singleton)");
    EXPECT_EQ(&hub->gameObject().scene(), &_world.world().persistentScene());
    EXPECT_EQ(Hooks(), std::vector<std::string>{"__AudioHub (Singleton).OnAwakened"})
        << "awakened before Instance returns";
    EXPECT_TRUE(AudioHub::IsAwakened());
    EXPECT_FALSE(AudioHub::IsStarted());

    _world.Step();
    EXPECT_TRUE(AudioHub::IsStarted());
    EXPECT_EQ(AudioHub::Instance(), hub);
    EXPECT_EQ(Hooks().size(), 2u);
    EXPECT_EQ(Hooks().back(), "__AudioHub (Singleton).OnStarted");
}

TEST_F(BehaviourSingletonTest, APlacedObjectIsTheInstance) {
    GameObject* placed = GameObject::Create("Placed");
    auto* hub = placed->AddComponent<AudioHub>();
    EXPECT_EQ(AudioHub::Instance(), hub);
    EXPECT_EQ(GameObject::Find("__AudioHub (Singleton)"), nullptr) << "nothing created";
    EXPECT_EQ(&placed->scene(), &_world.world().persistentScene()) << "kept across scene loads";
}

TEST_F(BehaviourSingletonTest, ADuplicateInALoadedSceneLosesOnlyItsComponent) {
    WriteScene("One", "First");
    WriteScene("Two", "Second");
    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("One"));
    AudioHub* first = AudioHub::Instance();
    ASSERT_NE(first, nullptr);
    _world.Step();
    Hooks().clear();

    ASSERT_TRUE(Engine::SceneManager::LoadSceneNow("Two"));
    _world.Step();
    EXPECT_EQ(AudioHub::Instance(), first);
    EXPECT_EQ(first->gameObject().name(), "First");
    GameObject* second = GameObject::Find("Second");
    ASSERT_NE(second, nullptr) << "the duplicate's object stays";
    EXPECT_EQ(second->GetComponent<AudioHub>(), nullptr);
    EXPECT_TRUE(Hooks().empty()) << "no hook runs for the duplicate";
}

TEST_F(BehaviourSingletonTest, NoneAfterTheInstanceIsDestroyedUntilANewOneIsPlaced) {
    AudioHub* hub = AudioHub::Instance();
    _world.Step();
    World::Current().Destroy(&hub->gameObject());
    _world.Step();
    EXPECT_TRUE(AudioHub::IsDestroyed());
    EXPECT_EQ(Hooks().back(), "__AudioHub (Singleton).OnDestroyed");
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    EXPECT_EQ(GameObject::Find("__AudioHub (Singleton)"), nullptr) << "nothing created after destruction";

    Hooks().clear();
    auto* later = GameObject::Create("Later")->AddComponent<AudioHub>();
    EXPECT_EQ(AudioHub::Instance(), later);
    _world.Step();
    EXPECT_TRUE(Hooks().empty()) << "OnAwakened and OnStarted ran once in this run already";
}

TEST_F(BehaviourSingletonTest, DerivedTypesKeepSeparateState) {
    AudioHub* hub = AudioHub::Instance();
    World::Current().Destroy(&hub->gameObject());
    _world.Step();
    EXPECT_FALSE(Resolver::IsAwakened());
    Resolver* resolver = Resolver::Instance();
    ASSERT_NE(resolver, nullptr);
    EXPECT_EQ(resolver->gameObject().name(), "__Resolver (Singleton)");
    EXPECT_TRUE(AudioHub::IsDestroyed());
    EXPECT_FALSE(Resolver::IsDestroyed());
}

TEST_F(BehaviourSingletonTest, EachRunStartsWithoutAnInstance) {
    {
        Engine::Testing::TestWorld earlier;
        AudioHub* hub = AudioHub::Instance();
        World::Current().Destroy(&hub->gameObject());
        earlier.Step();
        EXPECT_TRUE(AudioHub::IsDestroyed());
    }
    EXPECT_FALSE(AudioHub::IsDestroyed());
    EXPECT_NE(AudioHub::Instance(), nullptr);
}

}  // namespace
}  // namespace Utils
