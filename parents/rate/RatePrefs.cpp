/*
 * Maps each getter and setter to one load or save of a single key in a shared preferences group,
 * and keeps no copy of a value itself. Getters go through Read, which supplies the default, and
 * setters through Write. Neither adds anything up, so a caller that raises a counter reads it
 * first and then stores the sum.
 */
#include "parents/rate/RatePrefs.h"

#include <exception>
#include <string_view>

#include "engine/core/Log.h"
#include "utils/storage/PrefsStorage.h"

namespace Curova::Rate {
namespace {

// Only tested for existence; the number stored under it is never loaded.
constexpr const char* kOldRateSessionKey = "rate_session_count_1.0.0";

// Built on first use and then shared by every accessor, so no storage is created during static
// initialisation.
Utils::Storage::PrefsStorage& Storage() {
    static Utils::Storage::PrefsStorage storage(RatePrefs::kGroup);
    return storage;
}

// T comes from the fallback: 0 reads an int, false reads a bool. The literal must therefore match
// the type that the setter writes.
template <class T>
T Read(const std::string& key, T fallback) {
    if (!Storage().IsExists(key)) return fallback;
    // Load throws when the text is no T, such as a JSON string under a counter's key. The stored
    // text stays as it is until the next setter replaces it.
    try {
        return Storage().Load<T>(key);
    } catch (const std::exception&) {
        Engine::Log::Warning("[RatePrefs] The stored value of \"" + key + "\" cannot be read; using the default");
        return fallback;
    }
}

template <class T>
void Write(const std::string& key, T value) {
    Storage().Save(key, value);
}

}  // namespace

int RatePrefs::RateSession() { return Read("rate_session_count" + GetPrefsUniquePostfix(), 0); }
void RatePrefs::SetRateSession(int value) { Write("rate_session_count" + GetPrefsUniquePostfix(), value); }
int RatePrefs::GameEnterCount() { return Read("mini_game_enter_count", 0); }
void RatePrefs::SetGameEnterCount(int value) { Write("mini_game_enter_count", value); }
bool RatePrefs::IsRateShownFirstTime() { return Read("is_rate_shown_first_time", false); }
void RatePrefs::SetIsRateShownFirstTime(bool value) { Write("is_rate_shown_first_time", value); }
bool RatePrefs::IsRateShownSecondTime() { return Read("is_rate_shown_second_time", false); }
void RatePrefs::SetIsRateShownSecondTime(bool value) { Write("is_rate_shown_second_time", value); }
bool RatePrefs::IsRateShownThirdTime() { return Read("is_rate_shown_third_time", false); }
void RatePrefs::SetIsRateShownThirdTime(bool value) { Write("is_rate_shown_third_time", value); }
bool RatePrefs::IsStarShown() { return Read("is_star_shown", false); }
void RatePrefs::SetIsStarShown(bool value) { Write("is_star_shown", value); }
bool RatePrefs::IsStarDiscarded() { return Read("is_star_discarded", false); }
void RatePrefs::SetIsStarDiscarded(bool value) { Write("is_star_discarded", value); }
bool RatePrefs::IsRateUsPopupShown() { return Read("is_rate_us_popup_shown", false); }
void RatePrefs::SetIsRateUsPopupShown(bool value) { Write("is_rate_us_popup_shown", value); }
int RatePrefs::NativeRateShowCount() { return Read("native_rate_show_count" + GetPrefsUniquePostfix(), 0); }
void RatePrefs::SetNativeRateShowCount(int value) { Write("native_rate_show_count" + GetPrefsUniquePostfix(), value); }

bool RatePrefs::HasRateSessionKey() { return Storage().IsExists(kOldRateSessionKey); }

std::string RatePrefs::GetNotMonetizedVersion() { return HasRateSessionKey() ? "1.0.0" : ""; }

}  // namespace Curova::Rate
