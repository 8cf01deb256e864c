/*
 * Checks the rate-us values from both sides: through the accessors of RatePrefs, and as raw
 * preference text under the full key, so that a changed key or format fails here. Each test works
 * on a preferences file in its own temporary folder. The steps within a test build on one another,
 * since every write stays in that file.
 */
#include "parents/rate/RatePrefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Curova::Rate {
namespace {

using Engine::PlayerPrefs;

// SetUp runs after the members are built, so the store is put in place while the test's world
// already exists.
class RatePrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_folder / "PlayerPrefs.json")); }

    Engine::Testing::TempFolder _folder;
    Engine::Testing::TestWorld _world;
};

// Each row walks one key through absent, blank, unreadable and set. Absent has to come first,
// because the raw writes that follow create the key.
TEST_F(RatePrefsTest, EachPropertyDefaultsThenKeepsWhatWasSetUnderItsKey) {
    struct Case {
        const char* key;
        std::function<std::string()> read;  // the value as text
        std::function<void()> set;
        const char* defaultText;
        const char* setText;  // also the stored JSON
    } cases[] = {
        {"rate_session_count", [] { return std::to_string(RatePrefs::RateSession()); }, [] { RatePrefs::SetRateSession(3); }, "0", "3"},
        {"mini_game_enter_count", [] { return std::to_string(RatePrefs::GameEnterCount()); }, [] { RatePrefs::SetGameEnterCount(7); }, "0", "7"},
        {"native_rate_show_count", [] { return std::to_string(RatePrefs::NativeRateShowCount()); }, [] { RatePrefs::SetNativeRateShowCount(2); }, "0", "2"},
        {"is_rate_shown_first_time", [] { return RatePrefs::IsRateShownFirstTime() ? "true" : "false"; }, [] { RatePrefs::SetIsRateShownFirstTime(true); }, "false", "true"},
        {"is_rate_shown_second_time", [] { return RatePrefs::IsRateShownSecondTime() ? "true" : "false"; }, [] { RatePrefs::SetIsRateShownSecondTime(true); }, "false", "true"},
        {"is_rate_shown_third_time", [] { return RatePrefs::IsRateShownThirdTime() ? "true" : "false"; }, [] { RatePrefs::SetIsRateShownThirdTime(true); }, "false", "true"},
        {"is_star_shown", [] { return RatePrefs::IsStarShown() ? "true" : "false"; }, [] { RatePrefs::SetIsStarShown(true); }, "false", "true"},
        {"is_star_discarded", [] { return RatePrefs::IsStarDiscarded() ? "true" : "false"; }, [] { RatePrefs::SetIsStarDiscarded(true); }, "false", "true"},
        {"is_rate_us_popup_shown", [] { return RatePrefs::IsRateUsPopupShown() ? "true" : "false"; }, [] { RatePrefs::SetIsRateUsPopupShown(true); }, "false", "true"},
    };
    // Must exist before the loop, since the warnings counted afterwards are raised inside it.
    Engine::Testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The group name and a dot precede the key in the store, as in
        // "user-prefs-rates.is_star_shown".
        const std::string key = std::string("user-prefs-rates.") + c.key;
        EXPECT_EQ(c.read(), c.defaultText) << "absent";
        PlayerPrefs::SetString(key, "  ");
        EXPECT_EQ(c.read(), c.defaultText) << "blank";
        // Valid JSON, but a string, so it fails as an int and as a bool alike and one text serves
        // all rows.
        PlayerPrefs::SetString(key, "\"x\"");
        EXPECT_EQ(c.read(), c.defaultText) << "unreadable";
        c.set();
        EXPECT_EQ(c.read(), c.setText);
        // The raw text is the bare JSON value: 3 for a count, true for a mark.
        EXPECT_EQ(PlayerPrefs::GetString(key), c.setText);
    }
    // Nine rows with one unreadable read each give nine warnings; a warning for an absent or blank
    // value would push the count above that.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "cannot be read"), 9);
    EXPECT_FALSE(log.Contains("\"x\"")) << "the unreadable text itself is not logged";

    // Every setter saved at once: a new store over the same file sees the values.
    PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_folder / "PlayerPrefs.json"));
    // One count and one mark, from the first and the last row, stand for the rest.
    EXPECT_EQ(RatePrefs::RateSession(), 3);
    EXPECT_TRUE(RatePrefs::IsRateUsPopupShown());
}

TEST_F(RatePrefsTest, TheEarlierReleasesRunCountMarksTheNotMonetizedVersion) {
    EXPECT_FALSE(RatePrefs::HasRateSessionKey());
    EXPECT_EQ(RatePrefs::GetNotMonetizedVersion(), "");
    // Shows that the current count does not pass for the earlier one, though the two keys share
    // their beginning.
    RatePrefs::SetRateSession(4);
    EXPECT_FALSE(RatePrefs::HasRateSessionKey()) << "this release's count is another key";
    // Written raw because RatePrefs has no setter for this key.
    PlayerPrefs::SetString("user-prefs-rates.rate_session_count_1.0.0", "5");
    EXPECT_TRUE(RatePrefs::HasRateSessionKey());
    EXPECT_EQ(RatePrefs::GetNotMonetizedVersion(), "1.0.0");
}

}  // namespace
}  // namespace Curova::Rate
