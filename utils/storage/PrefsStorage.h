#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/PlayerPrefs.h"
#include "engine/json/JsonSerializer.h"
#include "utils/storage/Detail/JsonText.h"

namespace Utils::Storage {

// A named, typed key-value store over the engine's PlayerPrefs: key K of a store with prefix P is
// the preference P + "." + K (also for an empty prefix or key), holding the value's compact JSON
// text (JsonSerializer: nulls written, "$type" markers only inside the value, resolved only
// through Engine::Text::JsonTypes). Stores with the same prefix share their entries. Main thread.
class PrefsStorage {
public:
    explicit PrefsStorage(std::string prefsPrefix) : _prefsPrefix(std::move(prefsPrefix)) {}

    // Writes `data` (a null value, such as an empty optional or pointer, deletes the entry
    // instead), then saves the preferences to disk. On any failure, including preferences that
    // cannot be written, prints "Storage exception: " and the error to standard output and
    // throws the same error on.
    template <class T>
    void Save(std::string_view key, const T& data) {
        try {
            const std::string& fullKey = CreateKeyWithPrefix(key);
            if (std::optional<std::string> json = Detail::ToJsonText(data)) {
                Engine::PlayerPrefs::SetString(fullKey, std::move(*json));
            } else {
                Engine::PlayerPrefs::DeleteKey(fullKey);
            }
            SavePreferences();
        } catch (...) {
            ReportSaveFailure(std::current_exception());
            throw;
        }
    }

    // The stored value read strictly. A missing entry reads as the empty value of a nullable T
    // (optional, pointer); for other types it, or text that does not fit, throws
    // Engine::Text::JsonError. Nothing is logged.
    template <class T>
    T Load(std::string_view key) const {
        return Engine::Text::JsonSerializer::Deserialize<T>(
            Engine::PlayerPrefs::GetString(CreateKeyWithPrefix(key)));
    }

    // True when the entry holds text that is not only white space (not parsed).
    bool IsExists(std::string_view key) const;

private:
    // Valid until the next call: composed in the store's one buffer.
    const std::string& CreateKeyWithPrefix(std::string_view key) const;
    static void SavePreferences();
    static void ReportSaveFailure(const std::exception_ptr& error);

    std::string _prefsPrefix;
    mutable std::string _builder;
};

}  // namespace Utils::Storage
