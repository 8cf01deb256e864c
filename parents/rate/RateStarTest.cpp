/*
 * Plays several runs of one installation with a star in the scene and checks when it becomes
 * visible. Each run starts the scene anew, waits for the connectivity probe and reads the star's
 * active state, while the stored counts and marks carry over to the next run.
 */
#include "parents/rate/RateStar.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "parents/rate/RatePrefs.h"
#include "parents/rate/RateUsRuns.h"

namespace Curova::Rate {
namespace {

// Runs whose scene holds a star, active as the scene has it.
class RateStarRuns : public Testing::RateUsRuns {
protected:
    // Starts a run and lets the star's check answer; true when the star shows.
    bool StarShownInNewRun() {
        // The fragment starts with a comma because it continues a list of scene objects.
        StartRun(R"(, {"name": "Star", "components": [{"type": "Curova.Rate.RateStar"}]})");
        _star = nullptr;
        // The star has already hidden itself, so the search has to take in inactive objects.
        for (RateStar* star : Engine::FindObjectsOfType<RateStar>(true)) _star = star;
        EXPECT_FALSE(_star->gameObject().activeSelf()) << "hidden from its start";
        // Steps until the server's journal has one entry more than in earlier runs: above 0 in the
        // first run, above 1 in the second. Offline runs must add an entry too.
        EXPECT_TRUE(_world->StepWhile([&] { return _server->journal().size() <= _probes; }));
        ++_probes;
        // Gives the probe's answer a few frames to reach the star.
        _world->StepFrames(5);
        return _star->gameObject().activeSelf();
    }

    RateStar* _star = nullptr;
    std::size_t _probes = 0;
};

TEST_F(RateStarRuns, ShowsOnlyOnAYesAndStaysAvailableOnceShown) {
    EXPECT_FALSE(StarShownInNewRun()) << "run 1";
    EXPECT_FALSE(RatePrefs::IsStarShown());
    EnterMiniGame();
    SetOnline(false);
    EXPECT_FALSE(StarShownInNewRun()) << "run 2 offline";
    EXPECT_FALSE(RatePrefs::IsStarShown());
    SetOnline(true);
    EXPECT_TRUE(StarShownInNewRun()) << "run 3 online with an entry";
    EXPECT_TRUE(RatePrefs::IsStarShown());

    _star->ShowRatePopup();
    _star->ShowRatePopup();
    EXPECT_EQ(_requests, 2) << "each tap is a request";

    RatePrefs::SetGameEnterCount(0);
    EXPECT_TRUE(StarShownInNewRun()) << "shown before: the entry count no longer matters";
}

TEST_F(RateStarRuns, ADiscardedStarNeverShowsAgain) {
    // Only raises the stored run count to 1, so that the next run is the second.
    StarShownInNewRun();
    EnterMiniGame();
    ASSERT_TRUE(StarShownInNewRun());
    RateStar::DiscardStar().Invoke();
    EXPECT_FALSE(_star->gameObject().activeSelf());
    EXPECT_TRUE(RatePrefs::IsStarDiscarded());
    RateStar::DiscardStar().Invoke();
    EXPECT_TRUE(RatePrefs::IsStarDiscarded());
    EXPECT_FALSE(StarShownInNewRun());
}

}  // namespace
}  // namespace Curova::Rate
