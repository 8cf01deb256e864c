/*
 * Checks when the standard controller raises rating requests and which markers it stores, over
 * several runs that share one preferences file. Each StartRun builds a new world, entries are
 * counted through the controller's event, and StartMenu runs the check to its end and returns the
 * requests raised by that call alone. The connection has to be set before StartMenu, because the
 * probe is answered during it.
 */
#include "parents/rate/RateUs.h"

#include <gtest/gtest.h>

#include "parents/rate/RatePrefs.h"
#include "parents/rate/RateUsRuns.h"

namespace Curova::Rate {
namespace {

using Testing::RateUsRuns;

TEST_F(RateUsRuns, TheStandardFlowAsksAtMostTwiceInAnInstallationsLife) {
    // Each step: the run it starts (0: same run), online, entries before the menu, requests.
    struct Step {
        // The name goes into the failure trace, so a failing row can be told from the others.
        const char* name;
        bool newRun, online;
        int entries, requests;
        bool starCondition;
    } steps[] = {
        {"run 1: nothing, however many entries", true, true, 3, 0, false},
        {"run 2, menu before any mini-game: nothing", true, true, 0, 0, true},
        {"run 2 offline after an entry: nothing, nothing stored", false, false, 1, 0, false},
        {"run 2 online at the next menu: the first request", false, true, 0, 1, true},
        {"run 2 later menus: nothing, the request of the run is made", false, true, 1, 0, true},
        {"run 3: the first was made, the second waits for run 8", true, true, 1, 0, true},
        {"run 8 menu before an entry: nothing", true, true, 0, 0, true},
        {"run 8 after an entry: the second request", false, true, 1, 1, true},
        {"run 9: never again", true, true, 1, 0, true},
    };
    // Counts the runs started so far and has to match the stored session number, which is checked
    // in each step.
    int run = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.newRun) {
            // Runs 4 to 7 pass without a menu.
            const int target = run == 3 ? 8 : run + 1;
            while (run < target) {
                StartRun();
                ++run;
            }
        }
        // After run 3 the next new run is 8, so the loop starts five worlds and the stored number
        // moves from 3 to 8.
        EXPECT_EQ(RatePrefs::RateSession(), run);
        SetOnline(step.online);
        for (int i = 0; i < step.entries; ++i) EnterMiniGame();
        EXPECT_EQ(StartMenu(), step.requests);
        EXPECT_EQ(StarCondition(), step.starCondition);
    }
    EXPECT_TRUE(RatePrefs::IsRateShownFirstTime());
    EXPECT_TRUE(RatePrefs::IsRateShownSecondTime());
    // With both markers stored, nothing is left to ask for.
    EXPECT_FALSE(RateUs::Instance()->CanShowNativeRate());
}

TEST_F(RateUsRuns, OfflineAtTheMenuStoresNoMarker) {
    StartRun();
    StartRun();
    EnterMiniGame();
    EnterMiniGame();
    // Two runs and two entries make the first request due, so only the missing connection holds it
    // back; the same run can still ask once it is online.
    SetOnline(false);
    EXPECT_EQ(StartMenu(), 0);
    EXPECT_FALSE(RatePrefs::IsRateShownFirstTime());
    SetOnline(true);
    EXPECT_EQ(StartMenu(), 1);
    EXPECT_TRUE(RatePrefs::IsRateShownFirstTime());
}

// One entry in all is too few for the first request even in run 8, while the second needs only the
// late run and an entry in it, so the second marker can be stored without the first.
TEST_F(RateUsRuns, RunEightWithTheFirstEntryOfItsLifeMakesTheSecondRequestOnly) {
    for (int run = 0; run < 8; ++run) StartRun();
    EnterMiniGame();
    EXPECT_EQ(StartMenu(), 1);
    EXPECT_FALSE(RatePrefs::IsRateShownFirstTime());
    EXPECT_TRUE(RatePrefs::IsRateShownSecondTime());
}

TEST_F(RateUsRuns, TwoMenuStartsWithinOneProbeMakeOneRequest) {
    // Run 8 with both requests due: each check alone would make one.
    for (int run = 0; run < 8; ++run) StartRun();
    EnterMiniGame();
    EnterMiniGame();
    RateUs& rateUs = *RateUs::Instance();
    Engine::Async::Task<> first = rateUs.TryShowRateAsync();
    // Started before the world steps, so the first check has no probe answer yet and has not
    // marked the run.
    Engine::Async::Task<> second = rateUs.TryShowRateAsync();
    ASSERT_TRUE(_world->StepWhile([&] { return !first.IsCompleted() || !second.IsCompleted(); }));
    EXPECT_EQ(_requests, 1);
    EXPECT_FALSE(RatePrefs::IsRateShownSecondTime()) << "the second check stored nothing";
}

TEST_F(RateUsRuns, TheStarButtonsRequestMarksTheRun) {
    StartRun();
    RateUs::Instance()->ForceShowRate();
    EXPECT_EQ(_requests, 1) << "no condition";
    EXPECT_TRUE(RateUs::Instance()->IsRateInSessionShown());
    StartRun();
    // Two entries in the second run would make the first request due, so the zero below comes from
    // the star's request alone.
    EnterMiniGame();
    EnterMiniGame();
    RateUs::Instance()->ForceShowRate();
    EXPECT_EQ(StartMenu(), 0) << "the run's request was made by the star";
}

}  // namespace
}  // namespace Curova::Rate
