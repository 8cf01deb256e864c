/*
 * Tests the three local services as the shell meets them: loaded from scene data by type name,
 * then found through CurrentInstance. Each test gets a fresh fixture whose SetUp loads one object
 * holding all three components, so their Awake has to have registered them before the test body
 * runs.
 */
#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/LocalMonetizationHelper.h"
#include "game/shell/services/LocalPlaxiProxy.h"
#include "game/shell/services/LocalRateUs.h"
#include "game/shell/services/ServicesTypes.h"

namespace Curova::Shell {
namespace {

class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before LoadObjects, since the JSON refers to the components by their
        // registered names.
        RegisterServicesTypes(Engine::TypeRegistry::Instance());
        _world.LoadObjects(R"({"objects": [{"name": "Services", "components": [
            {"type": "Curova.Shell.LocalMonetizationHelper"}, {"type": "Curova.Shell.LocalPlaxiProxy"},
            {"type": "Curova.Shell.LocalRateUs"}]}]})");
    }

    Engine::Testing::TestWorld _world;
    Engine::Testing::LogCapture _log;
};

TEST_F(LocalServicesTest, BecomeTheRunsServicesAndOutliveSceneChanges) {
    // CurrentInstance gives null once its instance is destroyed, so the non-null checks below show
    // that the object outlived its scene.
    Engine::World::Current().UnloadScene(Engine::World::Current().activeScene());
    _world.Step();
    ASSERT_NE(CurrentInstance<IMonetizationHelper>::Get(), nullptr);
    ASSERT_NE(CurrentInstance<IPlaxiProxy>::Get(), nullptr);
    ASSERT_NE(CurrentInstance<IRateUs>::Get(), nullptr);
    EXPECT_NE(dynamic_cast<LocalMonetizationHelper*>(CurrentInstance<IMonetizationHelper>::Get()), nullptr);
}

TEST_F(LocalServicesTest, TheHelperKeepsItsFlagsAndIsReadyAtOnce) {
    // The cast is needed because isInterstitialTimerDisabled is on the concrete class, not on the
    // interface.
    auto& helper = *dynamic_cast<LocalMonetizationHelper*>(CurrentInstance<IMonetizationHelper>::Get());
    helper.SetTimerInMenu(true);
    // Set to true first: the flag starts false, so otherwise OnMenuLoaded clearing it could not be
    // seen.
    helper.ChangeInterstitialTimerActivity(true);
    EXPECT_TRUE(helper.TimerInMenu());
    EXPECT_TRUE(helper.isInterstitialTimerDisabled());
    helper.OnMenuLoaded();
    EXPECT_FALSE(helper.isInterstitialTimerDisabled());
    EXPECT_TRUE(helper.CheckingTouch());

    EXPECT_TRUE(helper.GetMonetizationAsync({}).IsCompletedSuccessfully());
    Engine::Async::CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(helper.GetMonetizationAsync(cancelled.token()).IsCanceled());
}

TEST_F(LocalServicesTest, APlacementIsLoggedAndEndsAtOnceAndTheBannerFlagsAreKept) {
    auto& proxy = *dynamic_cast<LocalPlaxiProxy*>(CurrentInstance<IPlaxiProxy>::Get());
    EXPECT_TRUE(proxy.ShowCustomPlacementAsync("nextActivityStart", {}, "forward").IsCompletedSuccessfully());
    EXPECT_TRUE(_log.Contains("[PlaxiProxy] Placement \"nextActivityStart\" (forward)"));
    proxy.SetNonBannerArea(true);
    proxy.HideBanner(true);
    EXPECT_TRUE(proxy.isNonBannerArea());
    EXPECT_TRUE(proxy.isBannerHidden());
}

TEST_F(LocalServicesTest, TheRateUsEventsReachTheirListenersAndNoPopupShows) {
    IRateUs& rateUs = *CurrentInstance<IRateUs>::Get();
    // The listeners add 1 and 10, so 11 means each ran once; a missed one would leave 1 or 10, and
    // one run twice 12 or 21.
    int heard = 0;
    rateUs.MenuOpened().Add(Engine::Listener<>::Of([&] { ++heard; }));
    rateUs.MiniGameEntered().Add(Engine::Listener<>::Of([&] { heard += 10; }));
    rateUs.MenuOpened().Invoke();
    rateUs.MiniGameEntered().Invoke();
    EXPECT_EQ(heard, 11);
    EXPECT_TRUE(rateUs.TryShowRateAsync().IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Curova::Shell
