/*
 * Drives proxies through waking, saving and pausing over a temporary data folder, to check what
 * survives a restart, how two proxies diverge and when a pause writes. Each test builds its own
 * TestWorld and gets proxies from MakeProxy, which relies on SetUp having registered the types and
 * set the persistent folder to _data.
 */
#include "framework/prefs/AutoPrefsProxy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "framework/prefs/PrefsTypes.h"

namespace Quen::SimpleIoC::AutoPrefs {
namespace {

// Proxies over the project's settings asset and a temporary persistent folder.
class AutoPrefsProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPrefsTypes(Engine::TypeRegistry::Instance());
        Engine::Application::SetDataFolders(_data.path(), {});
    }
    // Resets the global folder setting, so that it does not go on naming this test's temporary
    // folder.
    void TearDown() override { Engine::Application::SetDataFolders({}, {}); }

    static AutoPrefsProxy& MakeProxy() {
        return *Engine::GameObject::Create("Prefs")->AddComponent<AutoPrefsProxy>();
    }
    std::filesystem::path File() const { return _data / AutoPrefsInjector::SavesDataFile; }

    Engine::Testing::TempFolder _data;
};

TEST_F(AutoPrefsProxyTest, ValuesOfEveryKindSurviveARestart) {
    {
        Engine::Testing::TestWorld world;
        AutoPrefsProxy& prefs = MakeProxy();
        EXPECT_EQ(AutoPrefsProxy::Instance(), &prefs);
        // Nothing is stored yet, so each read gives the default of its type.
        EXPECT_FALSE(prefs.GetPrefData<bool>("music"));
        EXPECT_EQ(prefs.GetPrefData<int>("level"), 0);
        EXPECT_EQ(prefs.GetPrefData<float>("volume"), 0.f);
        EXPECT_EQ(prefs.GetPrefData<std::string>("name"), "");
        prefs.SavePrefData("level", 5);
        prefs.SavePrefData("music", true);
        prefs.SavePrefData("volume", 0.75f);
        prefs.SavePrefData("name", std::string("Rex"));
    }
    // The first world has ended with its scope, so the values below have to come from the file its
    // proxy wrote.
    Engine::Testing::TestWorld restarted;
    AutoPrefsProxy& prefs = MakeProxy();
    EXPECT_EQ(prefs.GetPrefData<int>("level"), 5);
    EXPECT_TRUE(prefs.GetPrefData<bool>("music"));
    EXPECT_EQ(prefs.GetPrefData<float>("volume"), 0.75f);
    EXPECT_EQ(prefs.GetPrefData<std::string>("name"), "Rex");
    EXPECT_EQ(prefs.GetPrefData<PrefValue>("level"), PrefValue(5));
    // The key holds the int 5; reading it as a float is refused, not converted.
    EXPECT_THROW(prefs.GetPrefData<float>("level"), std::invalid_argument) << "another kind is a failure";
}

TEST_F(AutoPrefsProxyTest, ASecondProxyWorksOnItsOwnCopy) {
    Engine::Testing::TestWorld world;
    AutoPrefsProxy& first = MakeProxy();
    first.SavePrefData("a", 1);
    AutoPrefsProxy& second = MakeProxy();
    EXPECT_EQ(AutoPrefsProxy::Instance(), &second);
    // The second proxy loaded the file while it held only "a", so "b", saved later through the
    // first, stays unknown to it.
    first.SavePrefData("b", 2);
    EXPECT_EQ(second.GetPrefData<int>("a"), 1);
    EXPECT_EQ(second.GetPrefData<int>("b"), 0);
    EXPECT_EQ(first.GetPrefData<int>("b"), 2);
}

TEST_F(AutoPrefsProxyTest, APauseWritesTheStore) {
    Engine::Testing::TestWorld world;
    MakeProxy().SavePrefData("level", 3);
    // SavePrefData has already written the file; with it removed, its return shows that the
    // broadcast wrote it.
    std::filesystem::remove(File());
    world.world().BroadcastApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(File())) << "a resume writes nothing";
    world.world().BroadcastApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(File())) << "a pause writes even when nothing changed";
}

}  // namespace
}  // namespace Quen::SimpleIoC::AutoPrefs
