/*
 * Plays whole installations of the bonus variant, run by run, and counts the review popups and
 * rating requests that come out. Further tests cover how the bonus flag is parsed from JSON and
 * how the downloader component stores it. Raw preference keys and content files stand in for what
 * other parts of the game would write.
 */
#include "parents/rate/RateUsBonusVersion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/data/TypeRegistry.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/platform/PlayerPrefs.h"
#include "parents/rate/RateBonusProperty.h"
#include "parents/rate/RatePrefs.h"
#include "parents/rate/RateUsRuns.h"

namespace Curova::Rate {
namespace {

// Counts the review popups over all runs of a test, so an expected 1 also proves that later runs
// raised none.
class BonusRuns : public Testing::RateUsRuns {
protected:
    BonusRuns() { RateUsBonusVersion::ShowRateUsPopup().Add(Engine::Listener<>::Of([this] { ++_reviewPopups; })); }
    // The delegate is static and outlives the fixture, so it is emptied here; otherwise its
    // listener would keep a dangling this.
    ~BonusRuns() override { RateUsBonusVersion::ShowRateUsPopup() = {}; }

    void StartBonusRun() { StartRunWith("Curova.Rate.RateUsBonusVersion"); }
    static void SetBonusFlag(bool on) {
        // Written as raw text, the JSON form that the bool load in BonusRateActive expects.
        Engine::PlayerPrefs::SetString("RateBonusData.MoreApps_RateBonus_DownloadedJsonData", on ? "true" : "false");
    }

    // One installation's life: the review popup in run 1, then the rating requests.
    void PlayInstallation(bool bonusOn, int requestsInRun2) {
        StartBonusRun();
        SetBonusFlag(bonusOn);
        EnterMiniGame();
        EXPECT_EQ(StartMenu(), 0) << "run 1: the review popup, no request";
        EXPECT_EQ(_reviewPopups, 1);
        EXPECT_TRUE(RatePrefs::IsRateUsPopupShown());

        StartBonusRun();
        EnterMiniGame();
        EXPECT_EQ(StartMenu(), requestsInRun2);
        EXPECT_EQ(_reviewPopups, 1) << "never again";
        // Starting a run is enough to raise the stored count: these six starts take it from 2 to
        // 8. No menu opens in between, so no request is made early.
        for (int run = 3; run <= 8; ++run) StartBonusRun();
        EnterMiniGame();
        // Holds for both flag values: with the bonus on, the first request is still held back and
        // skipped; with it off, it was made in run 2.
        EXPECT_EQ(StartMenu(), 1) << "the second request in run 8";
        // Eight more starts take the count from 8 to 16, the third threshold.
        for (int run = 9; run <= 16; ++run) StartBonusRun();
        EnterMiniGame();
        EXPECT_EQ(StartMenu(), 1) << "the third request from run 16";
    }

    int _reviewPopups = 0;
};

TEST_F(BonusRuns, BonusOnHoldsBackTheFirstRequest) { PlayInstallation(true, 0); }

TEST_F(BonusRuns, BonusOffMakesTheFirstRequestInRunTwo) { PlayInstallation(false, 1); }

// An object always gives a record, and a missing or non-bool isActive counts as false; an array or
// broken text gives no record at all.
TEST(RateBonusProperty, ReadsTheFlagAndRefusesWhatIsNoRecord) {
    struct Case {
        const char* json;
        std::optional<bool> isActive;
    } cases[] = {{R"({"isActive": true})", true}, {R"({"isActive": false})", false}, {"{}", false},
                 {R"({"isActive": "yes"})", false}, {"[true]", std::nullopt}, {"not json", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto record = RateBonusProperty::Parse(c.json);
        // Stops the row on a mismatch, so the expected value below is only dereferenced when there
        // is one.
        ASSERT_EQ(record.has_value(), c.isActive.has_value());
        if (record) {
            EXPECT_EQ(record->IsActive, *c.isActive);
        }
    }
}

TEST_F(BonusRuns, TheResourcesFlagIsStoredOnceAndKept) {
    Engine::RegisterPlatformTypes(Engine::TypeRegistry::Instance());  // text resources
    std::filesystem::create_directories(_content / "resources");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the run starts.
    std::ofstream(_content / "resources/rate_bonus.txt") << R"({"isActive": false})";
    std::ofstream(_content / "settings/RateBonus.asset.json")
        << R"({"$type": "Curova.Rate.RateBonusDataConfig", "_testFilePath": "rate_bonus"})";
    const std::string downloader =
        R"(, {"name": "Bonus", "components": [{"type": "Curova.Rate.RateBonusJsonDownloader", "_rateBonusDataConfig": "settings/RateBonus.asset.json"}]})";
    StartRunWith("Curova.Rate.RateUsBonusVersion", downloader);
    // One frame is enough for the downloader to read the resource and store its flag.
    _world->Step();
    const char* key = "RateBonusData.MoreApps_RateBonus_DownloadedJsonData";
    EXPECT_EQ(Engine::PlayerPrefs::GetString(key), "false");
    // The opposite value makes a second store visible: if the downloader wrote again, the key
    // would read true.
    std::ofstream(_content / "resources/rate_bonus.txt") << R"({"isActive": true})";
    StartRunWith("Curova.Rate.RateUsBonusVersion", downloader);
    _world->Step();
    EXPECT_EQ(Engine::PlayerPrefs::GetString(key), "false") << "a changed resource does not change a stored flag";
}

}  // namespace
}  // namespace Curova::Rate
