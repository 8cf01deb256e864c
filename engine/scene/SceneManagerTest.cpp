/*
 * Drives scene loads from small files written for each test and checks which objects live, which
 * callbacks ran and what was announced. Components write to a shared journal, so the order of
 * events is compared as a list. The fixture registers the components under the type names its
 * files use, points the content root at its folder and empties the journal before each test.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

// Shared by the test and the components the loader creates, which get no pointer to the test. It
// outlives a single test, so SetUp clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Marker : public Behaviour {
public:
    void Awake() override { Journal().push_back(gameObject().name() + ".Awake"); }
    void Start() override { Journal().push_back(gameObject().name() + ".Start"); }
    void OnDestroy() override { Journal().push_back(gameObject().name() + ".OnDestroy"); }
};

// Loads the scene "Two" at once from its Awake, as a start-up scene may.
class Forwarder : public Behaviour {
public:
    // The load runs inside the outer LoadSceneNow, so this object's own scene is unloaded before
    // Awake returns.
    void Awake() override {
        Journal().push_back(gameObject().name() + ".Awake");
        SceneManager::LoadSceneNow("Two");
    }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Register<Marker>("Tests.Marker");
        TypeRegistry::Instance().Register<Forwarder>("Tests.Forwarder");
        Assets::SetContentRoot(_content.path());
        WriteScene("One", R"({"objects": [{"name": "A", "components": [{"type": "Tests.Marker"}]},
                                          {"name": "Keeper", "components": [{"type": "Tests.Marker"}]}]})");
        WriteScene("Two", R"({"objects": [{"name": "B", "components": [{"type": "Tests.Marker"}]}]})");
        // Forwarder comes before Marker, so a second "Boot.Awake" would show that Marker woke
        // after the scene was replaced.
        WriteScene("Boot", R"({"objects": [{"name": "Boot", "components": [{"type": "Tests.Forwarder"},
                                                                             {"type": "Tests.Marker"}]}]})");
        // Valid JSON with an unregistered type, so it fails while objects are built and not while
        // the file is read.
        WriteScene("Broken", R"({"objects": [{"name": "C", "components": [{"type": "Tests.Missing"}]}]})");
        Journal().clear();
    }
    void TearDown() override { Assets::SetContentRoot({}); }

    void WriteScene(const std::string& name, const std::string& json) {
        ASSERT_TRUE(FileSystem::WriteAtomically(_content / ("scenes/" + name + ".scene.json"), json));
    }
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) names.push_back(root->name());
        return names;
    }

    Testing::TempFolder _content;
    Testing::TestWorld _world;
};

TEST_F(SceneManagerTest, ALoadReplacesTheSceneAndKeepsSurvivors) {
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().Add(Listener<Scene&>::Of([&](Scene& s) { loaded.push_back(s.name()); }));
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    DontDestroyOnLoad(*GameObject::Find("Keeper"));
    // This step runs the Start calls of scene One; clearing afterwards leaves the journal to the
    // swap.
    _world.Step();
    Journal().clear();

    SceneManager::LoadScene("Two");
    EXPECT_EQ(RootNames(), std::vector<std::string>{"A"}) << "a load asked for during play waits for the frame's end";
    _world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
    EXPECT_EQ(RootNames(), std::vector<std::string>{"B"});
    ASSERT_NE(GameObject::Find("Keeper"), nullptr);
    // No Keeper.OnDestroy, since it left the scene before the swap. B.Start is missing too: the
    // load ran after the frame, so Start waits for the next step.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.OnDestroy", "B.Awake"}));
    _world.Step();
    EXPECT_EQ(Journal().back(), "B.Start");
    EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
}

TEST_F(SceneManagerTest, ARefusedSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    Testing::LogCapture log;
    // The cases fail at three stages: building the objects, reading the file, checking the name.
    struct Case {
        const char* scene;
        const char* message;
    } cases[] = {{"Broken", "unknown component type \"Tests.Missing\""},
                 {"Nowhere", "cannot be read"},
                 {"../One", "Refused the scene name"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Each case must log its own message, not inherit one.
        log.Clear();
        EXPECT_FALSE(SceneManager::LoadSceneNow(c.scene));
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "One");
        EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "Keeper"}));
        EXPECT_TRUE(log.Contains(c.message)) << log.Dump();
    }
}

TEST_F(SceneManagerTest, ASceneReplacedDuringItsOwnStartUpIsNotAnnouncedAsLoaded) {
    std::vector<std::string> events;
    SceneManager::sceneLoaded().Add(
        Listener<Scene&>::Of([&](Scene& s) { events.push_back("loaded " + s.name()); }));
    SceneManager::sceneUnloaded().Add(Listener<const std::string&>::Of(
        [&](const std::string& name) { events.push_back("unloaded " + name); }));
    EXPECT_TRUE(SceneManager::LoadSceneNow("Boot"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
    EXPECT_EQ(RootNames(), std::vector<std::string>{"B"});
    // Boot replaces the starting scene, Untitled, then its Awake loads Two, which unloads Boot.
    // Two is announced inside that inner call; back in the outer call Boot is no longer loaded, so
    // it gets no "loaded" event.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded Untitled", "unloaded Boot", "loaded Two"}));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Boot.Awake", "B.Awake"}))
        << "the replaced scene's other components never wake";
}

}  // namespace
}  // namespace Engine
