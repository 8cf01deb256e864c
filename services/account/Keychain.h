#pragma once

#include <string>
#include <string_view>

namespace iOSKeychain {

class KeychainConfig;

// The one key whose value a mirroring store also keeps in the Downloads tree (AndroidDeviceID).
inline constexpr std::string_view TokenKeySecond = "tovik_token_second";

// A key-value store for credentials and identity records, kept in the engine's preferences under
// each key exactly as given, so stores with different settings share their entries. Every write
// reaches the preferences file at once. Main thread; values are never logged.
class Keychain {
public:
    Keychain(std::string service, std::string group, bool sync, bool mirrorToDownloads = false);
    explicit Keychain(const KeychainConfig& config);

    // The stored text, empty when there is none. With the mirror on, TokenKeySecond reads the
    // mirror's pair instead (AndroidDeviceID::IdAJWTPare).
    std::string GetValue(std::string_view key) const;
    // Stores the value and saves the preferences. With the mirror on, TokenKeySecond goes to the
    // mirror first; when the mirror refuses it the preference is not written. Throws
    // KeychainException when the mirror refuses or the preferences file cannot be written (the
    // value then stays pending in memory and goes out with the next save that succeeds).
    void SetValue(std::string_view key, const std::string& value);
    // Removes the entry and saves the preferences (throws as SetValue). The mirror tree stays.
    void DeleteValue(std::string_view key);

    const std::string& service() const { return _service; }
    const std::string& group() const { return _group; }
    bool isSync() const { return _sync; }
    bool mirrorsToDownloads() const { return _mirrorToDownloads; }

private:
    bool IsMirrored(std::string_view key) const { return _mirrorToDownloads && key == TokenKeySecond; }
    static void SavePreferences(std::string_view key);

    std::string _service;
    std::string _group;
    bool _sync;
    bool _mirrorToDownloads;
};

}  // namespace iOSKeychain
