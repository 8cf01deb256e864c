#pragma once

#include <string>

namespace Curova::Rate {

// The stored counters and marks of the rate-us flow, in the preferences group "user-prefs-rates"
// of the current world (each key stored as "user-prefs-rates." + key, the value as JSON text).
// A key that is absent, blank or unreadable reads as its default (unreadable text with one
// warning naming the key); every setter saves the preferences at once and passes a storage
// failure on. Main thread.
class RatePrefs {
public:
    // Launches counted by the rate-us flow ("rate_session_count").
    static int RateSession();
    static void SetRateSession(int value);
    // Mini-game entries ("mini_game_enter_count").
    static int GameEnterCount();
    static void SetGameEnterCount(int value);
    static bool IsRateShownFirstTime();
    static void SetIsRateShownFirstTime(bool value);
    static bool IsRateShownSecondTime();
    static void SetIsRateShownSecondTime(bool value);
    static bool IsRateShownThirdTime();
    static void SetIsRateShownThirdTime(bool value);
    static bool IsStarShown();
    static void SetIsStarShown(bool value);
    static bool IsStarDiscarded();
    static void SetIsStarDiscarded(bool value);
    static bool IsRateUsPopupShown();
    static void SetIsRateUsPopupShown(bool value);
    static int NativeRateShowCount();
    static void SetNativeRateShowCount(int value);

    // Whether an earlier release's run count ("rate_session_count_1.0.0") is stored; this system
    // never writes that key.
    static bool HasRateSessionKey();
    // "1.0.0" when that earlier key is stored, else "".
    static std::string GetNotMonetizedVersion();

    static constexpr const char* kGroup = "user-prefs-rates";

private:
    // The suffix of the keys of the run counts; empty in this release.
    static std::string GetPrefsUniquePostfix() { return {}; }
};

}  // namespace Curova::Rate
