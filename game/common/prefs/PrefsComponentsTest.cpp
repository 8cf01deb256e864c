/*
 * Exercises the preference components in a loaded scene over a stored preference file, and the key
 * selector on its own. SetUp points the application at a temporary data folder, writes the assets
 * and calls Start, which builds a world and loads the scene. Calling Start again within a test
 * stands for a restart: the objects are new while the data folder stays, so a value that survives
 * must have been stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "framework/actions/ActionsTypes.h"
#include "framework/prefs/AutoPrefsProxy.h"
#include "framework/prefs/PrefsTypes.h"
#include "framework/testing/Recorder.h"
#include "framework/testing/TemporaryContent.h"
#include "game/common/prefs/BaseMultiplePrefsSetter.h"
#include "game/common/prefs/IntPrefsGetter.h"
#include "game/common/prefs/MultiInvokeAction.h"
#include "game/common/prefs/PrefsFilter.h"
#include "game/common/prefs/PrefsKeySelector.h"
#include "game/common/prefs/PrefsKeySetter.h"
#include "game/common/prefs/PrefsTypes.h"

namespace Curova::Prefs {
namespace {

using Framework::Testing::Recorder;
using Quen::SimpleIoC::AutoPrefs::AutoPrefsProxy;
using Notes = std::vector<std::string>;

// The preference-bound components over the key list ["sound", "music", "hints"], with the
// preference file in a temporary data folder.
constexpr const char* kScene = R"({"objects": [
    {"name": "Prefs", "components": [{"type": "Quen.SimpleIoC.AutoPrefs.AutoPrefsProxy"}]},
    {"id": "recorder", "name": "Recorder", "components": [{"type": "Tests.Framework.Recorder"}]},
    {"id": "filter", "name": "Filter", "components": [{"type": "Curova.Prefs.PrefsFilter", "_prefName": "tutorialSeen"}]},
    {"name": "KeySetter", "components": [{"type": "Curova.Prefs.PrefsKeySetter", "_prefsFilter": "#filter",
        "_prefsKeySelector": {"_prefsKeyData": "prefs/Keys.asset.json", "_selectedPrefsKey": "hints"}}]},
    {"name": "Setters", "components": [
        {"type": "Curova.Prefs.MultipleIntPrefsSetter", "_prefsKeySelectors": [
            {"_prefsKeyData": "prefs/Keys.asset.json", "_selectedPrefsKey": "sound"},
            {"_prefsKeyData": "prefs/Keys.asset.json", "_selectedPrefsKey": "music"},
            {"_prefsKeyData": "prefs/Keys.asset.json", "_selectedPrefsKey": "hints"}]},
        {"type": "Curova.Prefs.MultipleFloatPrefsSetter", "_prefsKeySelectors": [{"_selectedPrefsKey": "volume"}]},
        {"type": "Curova.Prefs.MultipleStringPrefsSetter", "_prefsKeySelectors": [{"_selectedPrefsKey": "name"}]}]},
    {"name": "Getter", "components": [{"type": "Curova.Prefs.IntPrefsGetter",
        "_prefsKeySelector": {"_prefsKeyData": "prefs/Keys.asset.json", "_selectedPrefsKey": "music"},
        "_gettedPrefsValue": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "arg": "generic"}],
        "_gettedIntValue": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note", "dynamic": true}]}]}
]})";

class PrefsComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Start, so that the temporary folder is in place when the run's preferences
        // component comes up.
        Engine::Application::SetDataFolders(_data.path(), {});
        _content.Write(
            "settings/AutoPrefs.asset.json",
            R"({"$type": "Quen.SimpleIoC.AutoPrefs.AutoPrefsSettings", "_passPhrase": "test", "_salt": [1, 2, 3, 4, 5, 6, 7, 8]})");
        // The path is the one kScene gives as _prefsKeyData, so the file has to exist before Start
        // loads the scene.
        _content.Write(
            "prefs/Keys.asset.json",
            R"({"$type": "Curova.Prefs.Data.PrefsKeyData", "_prefsKeys": ["sound", "music", "hints"]})");
        Start();
    }
    void TearDown() override {
        // The run ends while the temporary data folder is still set, so nothing it does on the way
        // out can reach other folders.
        _world.reset();
        Engine::Application::SetDataFolders({}, {});
    }

    // A new run over the same data folder.
    void Start() {
        // The old world has to go first: the assignment alone would build the new world while the
        // old one was still alive.
        _world.reset();
        _world = std::make_unique<Engine::Testing::TestWorld>();
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Quen::SimpleIoC::AutoPrefs::RegisterPrefsTypes(registry);
        CoreFramework::ActionModule::RegisterActionsTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        RegisterPrefsTypes(registry);
        _world->LoadObjects(kScene);
        // Drops notes left by an earlier run or by loading; the list is static and outlives the
        // world.
        Recorder::Notes().clear();
    }

    template <class T>
    static T& Find() {
        // The scene must hold a component of type T, since the result is dereferenced.
        return *Engine::FindFirstObjectOfType<T>();
    }

    Engine::Testing::TempFolder _data;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::LogCapture _log;
    // Held by pointer so that Start can end one run and begin the next within a test.
    std::unique_ptr<Engine::Testing::TestWorld> _world;
};

TEST_F(PrefsComponentsTest, AFilterPermitsOnceItsFlagIsStoredAlsoAfterARestart) {
    EXPECT_FALSE(Find<PrefsFilter>().IsPermitted()) << "never stored";
    Find<PrefsFilter>().SetCondition(true);
    EXPECT_TRUE(Find<PrefsFilter>().IsPermitted());
    Start();
    EXPECT_TRUE(Find<PrefsFilter>().IsPermitted());
    Find<PrefsFilter>().SetCondition(false);
    // Restarting shows that the false was stored over the earlier true and not just held in
    // memory.
    Start();
    EXPECT_FALSE(Find<PrefsFilter>().IsPermitted());
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(PrefsComponentsTest, TheKeySetterPointsTheFilterAtTheSelectedKey) {
    // Stores true under "tutorialSeen", the name the scene gives the filter, so the false below
    // can only come from the switch to "hints".
    Find<PrefsFilter>().SetCondition(true);
    Find<PrefsKeySetter>().SetPrefsNameByKey();
    EXPECT_FALSE(Find<PrefsFilter>().IsPermitted()) << "\"hints\" was never stored";
    // The same call now writes to "hints", which the next check reads straight from the
    // preferences.
    Find<PrefsFilter>().SetCondition(true);
    EXPECT_TRUE(AutoPrefsProxy::Instance()->GetPrefData<bool>("hints"));
}

TEST_F(PrefsComponentsTest, ASetterStoresUnderEveryKeyAndTheGetterReadsItBackAfterARestart) {
    Find<MultipleIntPrefsSetter>().SetValue(3);
    Find<MultipleFloatPrefsSetter>().SetValue(0.5f);
    Find<MultipleStringPrefsSetter>().SetValue("Rex");
    Start();
    AutoPrefsProxy& prefs = *AutoPrefsProxy::Instance();
    // One SetValue(3) has to reach all three selectors of the int setter.
    EXPECT_EQ(prefs.GetPrefData<int>("sound"), 3);
    EXPECT_EQ(prefs.GetPrefData<int>("music"), 3);
    EXPECT_EQ(prefs.GetPrefData<int>("hints"), 3);
    // The float and string selectors name a key without a key list, which is enough for storing.
    EXPECT_EQ(prefs.GetPrefData<float>("volume"), 0.5f);
    EXPECT_EQ(prefs.GetPrefData<std::string>("name"), "Rex");

    EXPECT_EQ(Find<IntPrefsGetter>().GetValue(), 3);
    // Both events were wired to the recorder; had the generic one survived, its note would read
    // "generic".
    EXPECT_EQ(Recorder::Notes(), Notes{"3"}) << "the int event replaced the generic one";
}

TEST_F(PrefsComponentsTest, AGetterOfAKeyNeverStoredGivesTheDefault) {
    EXPECT_EQ(Find<IntPrefsGetter>().GetValue(), 0);
    Find<IntPrefsGetter>().GetPref();
    // GetValue and GetPref raise the event once each, and the dynamic listener notes the value it
    // is passed, so 0 appears twice.
    EXPECT_EQ(Recorder::Notes(), (Notes{"0", "0"}));
}

TEST(PrefsKeySelector, OffersTheListsKeysNumbered) {
    Engine::Testing::TestWorld world;
    Framework::Testing::TemporaryContent content;
    RegisterPrefsTypes(Engine::TypeRegistry::Instance());
    content.Write("prefs/Keys.asset.json",
                  R"({"$type": "Curova.Prefs.Data.PrefsKeyData", "_prefsKeys": ["a", "b"]})");
    content.Write("prefs/None.asset.json",
                  R"({"$type": "Curova.Prefs.Data.PrefsKeyData", "_prefsKeys": []})");
    // `listed` gets a list of two keys, `empty` a list without keys, and `none` is never read and
    // so has no list.
    PrefsKeySelector listed, empty, none;
    Engine::ReadContext context("test");
    auto read = [&](const char* json, PrefsKeySelector& out) {
        Engine::FieldTraits<PrefsKeySelector>::Read(Engine::Json::parse(json), out, context);
    };
    read(R"({"_prefsKeyData": "prefs/Keys.asset.json"})", listed);
    read(R"({"_prefsKeyData": "prefs/None.asset.json"})", empty);
    // Stops the test if a read failed, as the expectations below depend on what the two lists
    // hold.
    ASSERT_FALSE(context.HasProblems());
    using Names = std::vector<std::pair<std::string, std::string>>;
    // Each pair is a numbered label, counted from 0, and the bare key.
    EXPECT_EQ(listed.PrefsNames(), (Names{{"0: a", "a"}, {"1: b", "b"}}));
    EXPECT_TRUE(listed.Validate());
    EXPECT_EQ(empty.PrefsNames(), Names{});
    EXPECT_FALSE(empty.Validate());
    EXPECT_FALSE(none.Validate());
}

}  // namespace
}  // namespace Curova::Prefs
