#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prefs/Detail/SavedPrefs.h"
#include "framework/prefs/PrefValue.h"

namespace Quen::SimpleIoC::AutoPrefs {

// The preference store: a dictionary of string keys and values kept in memory and written whole,
// encrypted, to "SavedPrefsData.dat" in its folder after every change. Main thread only; writes
// are synchronous.
class AutoPrefsInjector {
public:
    static constexpr const char* SavesDataFile = "SavedPrefsData.dat";
    // Kilobytes that must stay free on the device after a write.
    static constexpr float ReservedMemorySize = 30720.0f;

    // The pass phrase and salt the file is encrypted with; a file stays readable only with the
    // values it was written with.
    struct Settings {
        std::string passPhrase;
        std::vector<std::uint8_t> salt;
    };
    // Free space of the device's storage in megabytes; nullopt when unknown (the write is then
    // not held back).
    using FreeSpaceQuery = std::function<std::optional<std::int64_t>()>;

    // Loads the file from `folder` (removing the temporary files that writes killed half-way
    // left); starts empty when there is none, and after the error
    // "[AutoPrefs] Reseted SavedPrefsData.dat..." when it cannot be read.
    AutoPrefsInjector(std::filesystem::path folder, Settings settings, FreeSpaceQuery freeSpaceMegabytes);

    // The stored value, or null when the key is absent. Valid until the next change.
    const PrefValue* GetSavedData(std::string_view fieldId) const { return _savedPrefs.Find(fieldId); }

    // Inserts or replaces the value (its kind too), then writes the store (SaveData); the value
    // stays set in memory also when the write fails.
    void SavePrefData(std::string fieldId, PrefValue value);

    // Writes the whole store to `fileName` in the folder, unless less than ReservedMemorySize plus
    // the file's size would stay free: then it logs the warning "[AutoPrefsInjector] Not enough
    // space on the device. Free size: <KB>" and writes nothing. The file is replaced atomically: a
    // failed write (logged by the file system) leaves the previous file as it was and throws
    // std::runtime_error to the caller.
    void SaveData(const std::string& fileName);
    // The store in `fileName`; nullopt when there is no file (silently) or it cannot be read,
    // decrypted or decoded (logged as above).
    std::optional<Detail::SavedPrefs> LoadData(const std::string& fileName) const;

    // Writes the store.
    void Dispose() { SaveData(SavesDataFile); }

private:
    std::filesystem::path _folder;
    Settings _settings;
    FreeSpaceQuery _freeSpaceMegabytes;
    Detail::SavedPrefs _savedPrefs;
};

}  // namespace Quen::SimpleIoC::AutoPrefs
