/*
 * Offers the keys of a referenced key list as labelled choices and keeps the chosen key as a plain
 * string of its own.
 */
#include "game/common/prefs/PrefsKeySelector.h"

#include "engine/data/TypeBuilder.h"
#include "game/common/prefs/PrefsKeyData.h"

namespace Curova::Prefs {

void PrefsKeySelector::Reflect(Engine::TypeBuilder<PrefsKeySelector>& t) {
    t.Field("_prefsKeyData", &PrefsKeySelector::_prefsKeyData)
        .Field("_selectedPrefsKey", &PrefsKeySelector::_selectedPrefsKey);
}

std::vector<std::pair<std::string, std::string>> PrefsKeySelector::PrefsNames() const {
    std::vector<std::pair<std::string, std::string>> names;
    if (!_prefsKeyData) return names;
    const std::vector<std::string>& keys = _prefsKeyData->PrefsKeys();
    // The index keeps labels apart when a key is listed twice: "a", "a" gives "0: a" and "1: a",
    // both with the value "a".
    for (std::size_t i = 0; i < keys.size(); ++i)
        names.emplace_back(std::to_string(i) + ": " + keys[i], keys[i]);
    return names;
}

// Checks the list only; whether the selected key is one of its keys is not tested.
bool PrefsKeySelector::Validate() const {
    return _prefsKeyData && !_prefsKeyData->PrefsKeys().empty();
}

}  // namespace Curova::Prefs
