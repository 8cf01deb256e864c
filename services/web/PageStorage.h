#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/web/WVPrefsStorage.h"

namespace External::WV::Data {

// The placement page's own key-value storage, kept as one JSON object under
// "<store>.webview_saved_data". Keys compare exactly; a value may be null.
class PageStorage {
public:
    static constexpr const char* WebViewSavedData = "webview_saved_data";

    explicit PageStorage(std::string storeName) : _storeName(storeName), _prefsStorage(std::move(storeName)) {}

    // Replaces the entries with the stored ones; a stored value that is not a map of texts leaves
    // the storage empty, with a warning naming the key.
    void Load();
    // Adds or replaces the entry, then stores and flushes the whole map.
    void Set(const std::string& key, const std::optional<std::string>& value);
    // The entry's value; the empty text for a key never set.
    std::optional<std::string> Get(const std::string& key) const;

private:
    std::string _storeName;
    WVPrefsStorage _prefsStorage;
    std::map<std::string, std::optional<std::string>> _entries;
};

}  // namespace External::WV::Data
