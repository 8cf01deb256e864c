/*
 * Keeps the page's entries in a map that Get reads and Set writes through to the preferences. Load
 * has to run before the first Set, because Set saves the whole map and would otherwise replace the
 * stored entries with only the new one.
 */
#include "services/web/PageStorage.h"

#include <exception>

#include "engine/core/Log.h"

namespace External::WV::Data {

void PageStorage::Load() {
    // With nothing stored, the map stays as it is.
    if (!_prefsStorage.IsExists(WebViewSavedData)) return;
    try {
        _entries = _prefsStorage.Load<std::map<std::string, std::optional<std::string>>>(WebViewSavedData);
    } catch (const std::exception& error) {
        // A damaged entry must not keep the page from loading: the page starts with empty storage.
        _entries.clear();
        Engine::Log::Warning("[PageStorage] The stored " + _storeName + "." + WebViewSavedData +
                             " is not a map of texts; the page storage starts empty (" + error.what() + ")");
    }
}

void PageStorage::Set(const std::string& key, const std::optional<std::string>& value) {
    _entries[key] = value;
    _prefsStorage.Save(WebViewSavedData, _entries);
}

std::optional<std::string> PageStorage::Get(const std::string& key) const {
    const auto found = _entries.find(key);
    // A stored null comes back as nullopt, which a caller can tell from a key never set.
    return found == _entries.end() ? std::optional<std::string>("") : found->second;
}

}  // namespace External::WV::Data
