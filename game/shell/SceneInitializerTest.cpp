/*
 * Checks what a scene's start-up tells the services, and in which order, by comparing whole
 * journals of calls. Test scenes are written as JSON into temporary content. Fakes of the services
 * sit on one object that outlives scene changes and write to the recorder's shared notes, where
 * each scene's loaded event lands too. Enter clears those notes, loads a scene, runs a frame and
 * returns what was noted. What a scene reports depends on the scenes entered before it, so the
 * order of Enter calls is part of a test's input.
 */
#include "game/shell/SceneInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/testing/Recorder.h"
#include "framework/testing/TemporaryContent.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/shell/MenuSceneLoader.h"
#include "game/shell/ShellTypes.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/IMonetizationHelper.h"
#include "game/shell/services/IPlaxiProxy.h"
#include "game/shell/services/IRateUs.h"

namespace Curova::Menu {
namespace {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Framework::Testing::Recorder;
using Shell::CurrentInstance;

void Note(std::string text) {
    Recorder::Notes().push_back(std::move(text));
}

// The words serve both as text in the notes and as JSON booleans in SceneWithInitializer, so they
// must stay lowercase.
std::string Flag(bool value) {
    return value ? "true" : "false";
}

// Fakes of the three services that write every call into the recorder's notes, beside the notes
// of the scenes' loaded events.
class RecordingHelper : public Engine::Behaviour, public Shell::IMonetizationHelper {
public:
    // Reading a flag leaves no note, so the journals hold only writes, requests and events.
    bool TimerInMenu() const override { return _timerInMenu; }
    void SetTimerInMenu(bool inMenu) override {
        _timerInMenu = inMenu;
        Note("helper.TimerInMenu = " + Flag(inMenu));
    }
    bool CheckingTouch() const override { return _checkingTouch; }
    void SetCheckingTouch(bool checking) override {
        _checkingTouch = checking;
        Note("helper.CheckingTouch = " + Flag(checking));
    }
    void OnMenuLoaded() override { Note("helper.OnMenuLoaded"); }
    void ChangeInterstitialTimerActivity(bool disabled) override {
        Note("helper.ChangeInterstitialTimerActivity(" + Flag(disabled) + ")");
    }
    Task<> GetMonetizationAsync(CancellationToken) override {
        Note("helper.GetMonetizationAsync");
        return readiness.task();
    }

    // GetMonetizationAsync hands out this source's task, so whoever awaits it goes on only after a
    // test calls TrySetResult.
    Engine::Async::TaskCompletionSource<> readiness;

private:
    bool _timerInMenu = false;
    bool _checkingTouch = false;
};

class RecordingProxy : public Engine::Behaviour, public Shell::IPlaxiProxy {
public:
    Task<> ShowCustomPlacementAsync(std::string placementName, CancellationToken token,
                                    std::string adsPlacementName) override {
        Note("plaxi.ShowCustomPlacementAsync(" + placementName + ", " + adsPlacementName + ")");
        tokens.push_back(token);
        return {};
    }
    void SetNonBannerArea(bool inArea) override { Note("plaxi.SetNonBannerArea(" + Flag(inArea) + ")"); }
    void HideBanner(bool hide) override { Note("plaxi.HideBanner(" + Flag(hide) + ")"); }
    void BlockBanner(bool block) override { Note("plaxi.BlockBanner(" + Flag(block) + ")"); }

    // Kept in the order of the requests, so a test can ask later whether the token of an earlier
    // request has been cancelled.
    std::vector<CancellationToken> tokens;
};

class RecordingRateUs : public Engine::Behaviour, public Shell::IRateUs {
public:
    // The start-up raises these delegates rather than calling a method, so the fake listens to its
    // own events to get them into the notes.
    RecordingRateUs() {
        _menuOpened.Add(Engine::Listener<>::Of([] { Note("rateUs.MenuOpened"); }));
        _miniGameEntered.Add(Engine::Listener<>::Of([] { Note("rateUs.MiniGameEntered"); }));
    }
    Engine::Delegate<>& MenuOpened() override { return _menuOpened; }
    Engine::Delegate<>& MiniGameEntered() override { return _miniGameEntered; }
    Task<> TryShowRateAsync() override {
        Note("rateUs.TryShowRateAsync");
        return {};
    }

private:
    Engine::Delegate<> _menuOpened;
    Engine::Delegate<> _miniGameEntered;
};

// A scene with a scene initializer whose loaded event notes "NAME loaded", and a loading screen.
std::string SceneWithInitializer(const std::string& name, bool isMenu, bool isLevel) {
    // The label is put together across the raw strings: the first piece ends just after the
    // label's opening quote, then comes the name, then the rest with the closing quote. For "Menu"
    // the result is "Menu loaded", the text MenuStart expects last.
    return R"({"objects": [
        {"id": "recorder", "name": "Recorder", "components": [{"type": "Tests.Framework.Recorder", "_label": ")" +
           name + R"( loaded"}]},
        {"id": "loading", "name": "Loading"},
        {"name": "Start-up", "components": [
            {"type": "Curova.Menu.SceneInitializer", "_isMenu": )" +
           Flag(isMenu) + R"(, "_isLevel": )" + Flag(isLevel) + R"(,
             "_sceneLoaded": [{"target": "#recorder/Tests.Framework.Recorder", "method": "Note"}]},
            {"type": "Curova.Menu.LoadingScreen", "_loadingScreen": "#loading"},
            {"type": "Curova.Menu.MenuSceneLoader", "_menuScene": "Menu"}]}
    ]})";
}

class SceneStartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Framework::Testing::RegisterTestingTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        Shell::RegisterShellTypes(registry);
        // One scene for each place the player can be: neither, the menu, and two activities, since
        // a next activity needs a second one to go to.
        _content.Write("scenes/First.scene.json", SceneWithInitializer("First", false, false));
        _content.Write("scenes/Menu.scene.json", SceneWithInitializer("Menu", true, false));
        _content.Write("scenes/Dog.scene.json", SceneWithInitializer("Dog", false, true));
        _content.Write("scenes/Cat.scene.json", SceneWithInitializer("Cat", false, true));
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        // Enter replaces scenes, and the services must survive that: the fixture keeps plain
        // pointers to the helper and the proxy for the whole test.
        Engine::DontDestroyOnLoad(*services);
        _helper = services->AddComponent<RecordingHelper>();
        _proxy = services->AddComponent<RecordingProxy>();
        CurrentInstance<Shell::IMonetizationHelper>::Set(*_helper);
        CurrentInstance<Shell::IPlaxiProxy>::Set(*_proxy);
        CurrentInstance<Shell::IRateUs>::Set(*services->AddComponent<RecordingRateUs>());
        // The notes are reached through a static call, not through the fixture, so they are
        // emptied before the test body runs.
        Recorder::Notes().clear();
    }

    // Loads the scene and runs its first frame (its start-up); returns what the services heard.
    std::vector<std::string> Enter(const std::string& scene) {
        // Cleared before the load, so that the result holds this scene's calls alone. The return
        // by value is a copy, which the next Enter cannot empty.
        Recorder::Notes().clear();
        EXPECT_TRUE(Engine::SceneManager::LoadSceneNow(scene));
        _world.Step();
        return Recorder::Notes();
    }

    Engine::Testing::TestWorld _world;
    Framework::Testing::TemporaryContent _content;
    Engine::Testing::LogCapture _log;
    RecordingHelper* _helper = nullptr;
    RecordingProxy* _proxy = nullptr;
};

using Journal = std::vector<std::string>;

// Expected from each scene that is not the menu, "First" included.
const Journal kNotMenu = {"helper.CheckingTouch = false", "helper.TimerInMenu = false",
                          "helper.ChangeInterstitialTimerActivity(true)"};
// Expected from the menu and the activities just before their loaded event, but not from a scene
// that is neither.
const Journal kBanner = {"plaxi.SetNonBannerArea(false)", "plaxi.HideBanner(false)"};

Journal Join(std::initializer_list<Journal> parts) {
    Journal all;
    for (const Journal& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The return placement comes after the rate-us request and before the banner calls; without
// `returning` the rest of the list is the same.
Journal MenuStart(bool returning, const std::string& scene) {
    Journal menu = {"helper.TimerInMenu = true", "helper.OnMenuLoaded", "rateUs.MenuOpened",
                    "rateUs.TryShowRateAsync"};
    if (returning) menu.push_back("plaxi.ShowCustomPlacementAsync(mainScreenReturn, back)");
    return Join({menu, kBanner, {scene + " loaded"}});
}

Journal FirstActivity(const std::string& scene) {
    return Join({kNotMenu, {"rateUs.MiniGameEntered"}, kBanner, {scene + " loaded"}});
}

// Differs from FirstActivity in one entry: the forward placement stands where the rate-us event
// was.
Journal NextActivity(const std::string& scene) {
    return Join({kNotMenu,
                 {"plaxi.ShowCustomPlacementAsync(nextActivityStart, forward)"},
                 kBanner,
                 {scene + " loaded"}});
}

// The cases are one continuous walk and cannot be reordered. "Menu" is first entered without a
// return placement, as no activity came before it; after "Dog" and "Cat" the same scene asks for
// one. "Dog" then counts as a first activity again, because the menu has started in between.
TEST_F(SceneStartUpTest, EachSceneTellsTheServicesWhereThePlayerIs) {
    struct Case {
        const char* scene;
        Journal expected;
    } cases[] = {
        {"First", Join({kNotMenu, {"First loaded"}})},
        {"Menu", MenuStart(false, "Menu")},
        {"Dog", FirstActivity("Dog")},
        {"Cat", NextActivity("Cat")},
        {"Menu", MenuStart(true, "Menu")},
        {"Dog", FirstActivity("Dog")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(Enter(c.scene), c.expected);
    }
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

// "Cat" gets the first activity's journal although no menu came before it, and only the following
// "Dog" asks for the forward placement.
TEST_F(SceneStartUpTest, ARunThatStartsInAnActivityTreatsItAsTheFirst) {
    EXPECT_EQ(Enter("Cat"), FirstActivity("Cat"));
    EXPECT_EQ(Enter("Dog"), NextActivity("Dog"));
}

TEST_F(SceneStartUpTest, OnlyTheNextActivityRequestEndsWithItsScene) {
    Enter("First");
    Enter("Menu");
    Enter("Dog");
    Enter("Cat");
    Enter("Menu");
    // Only two of the five scenes ask for a placement: "Cat" as the next activity, then the second
    // "Menu" as the return. The assertion stops the test before the indexing below if that count
    // is off.
    ASSERT_EQ(_proxy->tokens.size(), 2u);
    const CancellationToken forward = _proxy->tokens[0];
    const CancellationToken back = _proxy->tokens[1];
    EXPECT_TRUE(forward.IsCancellationRequested()) << "cancelled when the activity's scene went";
    // Replaces the menu that asked for the return placement; the two extra frames give a late
    // cancellation time to show.
    Enter("Dog");
    _world.StepFrames(2);
    EXPECT_FALSE(back.IsCancellationRequested()) << "the return placement is never cancelled";
}

TEST_F(SceneStartUpTest, TheLoadingScreenHidesAfterItsWaitEvenForTheNextScene) {
    Enter("Menu");
    Engine::GameObject* loading = Engine::GameObject::Find("Loading");
    ASSERT_NE(loading, nullptr);
    // 1.0 s is still inside the 1.1 s wait, and the further 0.15 s brings the total to 1.15 s,
    // just past it.
    _world.StepSeconds(1.0f);
    EXPECT_TRUE(loading->activeSelf());
    _world.StepSeconds(0.15f);
    EXPECT_FALSE(loading->activeSelf()) << "hidden 1.1 s after the start";

    // Left within its wait: the menu's hide reaches the activity's loading screen early.
    Enter("Menu");
    _world.StepSeconds(0.5f);
    Enter("Dog");
    // Looked up after the scene change, because each scene brings its own "Loading" object.
    Engine::GameObject* dogLoading = Engine::GameObject::Find("Loading");
    // 0.5 + 0.65 = 1.15 s since the menu's start but only 0.65 s since the activity's, so this
    // hide can only be the menu's. Once the screen is shown again, another 0.5 s takes the
    // activity to 1.15 s and its own hide.
    _world.StepSeconds(0.65f);
    EXPECT_FALSE(dogLoading->activeSelf());
    dogLoading->SetActive(true);
    _world.StepSeconds(0.5f);
    EXPECT_FALSE(dogLoading->activeSelf()) << "and its own hide follows 1.1 s after its start";
}

// The load must not happen while readiness is pending, however many frames pass, and must follow
// within two frames of the result.
TEST_F(SceneStartUpTest, TheMenuLoaderLoadsOnceTheHelperIsReady) {
    Enter("Dog");
    Engine::FindFirstObjectOfType<MenuSceneLoader>()->LoadScene();
    _world.StepFrames(3);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Dog") << "waits for readiness";
    _helper->readiness.TrySetResult();
    _world.StepFrames(2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneStartUpTest, AMenuLoaderDestroyedWhileWaitingLoadsNothing) {
    Enter("Dog");
    auto* loader = Engine::FindFirstObjectOfType<MenuSceneLoader>();
    loader->LoadScene();
    // A frame passes before the destruction so that the loader is already waiting, and another
    // after it so that readiness arrives once the loader is gone.
    _world.Step();
    _world.world().Destroy(&loader->gameObject());
    _world.Step();
    _helper->readiness.TrySetResult();
    _world.StepFrames(2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Dog");
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

}  // namespace
}  // namespace Curova::Menu
