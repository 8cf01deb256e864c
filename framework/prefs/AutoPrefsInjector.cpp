/*
 * Moves the preferences between memory and disk: a save encodes the whole dictionary, encrypts it
 * and replaces the file, and a load runs the same steps backwards. The two directions treat
 * failure differently, since a load turns it into a logged error and an empty store while a failed
 * write is thrown to the caller. The cost of a save grows with the whole store, not with the
 * change.
 */
#include "framework/prefs/AutoPrefsInjector.h"

#include <exception>
#include <stdexcept>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "framework/prefs/CryptographyUtils.h"
#include "framework/prefs/Detail/NrbfDictionary.h"

namespace Quen::SimpleIoC::AutoPrefs {

AutoPrefsInjector::AutoPrefsInjector(std::filesystem::path folder, Settings settings,
                                     FreeSpaceQuery freeSpaceMegabytes)
    : _folder(std::move(folder)),
      _settings(std::move(settings)),
      _freeSpaceMegabytes(std::move(freeSpaceMegabytes)) {
    Engine::FileSystem::RemoveStrayTemporaries(_folder, SavesDataFile);
    std::optional<Detail::SavedPrefs> loaded = LoadData(SavesDataFile);
    _savedPrefs = loaded ? std::move(*loaded) : Detail::SavedPrefs::WithCapacity(100);
}

void AutoPrefsInjector::SavePrefData(std::string fieldId, PrefValue value) {
    // Memory changes first because SaveData writes from _savedPrefs. A value whose write was held
    // back or failed therefore reaches the disk with the next save that succeeds.
    _savedPrefs.Set(std::move(fieldId), std::move(value));
    SaveData(SavesDataFile);
}

void AutoPrefsInjector::SaveData(const std::string& fileName) {
    // The query may be an empty function, and calling that would throw; it then counts as unknown
    // space.
    const std::optional<std::int64_t> freeMegabytes =
        _freeSpaceMegabytes ? _freeSpaceMegabytes() : std::nullopt;
    const std::vector<std::uint8_t> cipher = Utils::CryptographyUtils::Encrypt(
        Detail::WriteNrbfDictionary(_savedPrefs), _settings.passPhrase, _settings.salt);
    if (freeMegabytes) {
        const std::int64_t freeKilobytes = *freeMegabytes * 1024;
        // The file counts in whole kilobytes, rounded down. With 30 MB free and a file of 1 KB,
        // 30721 > 30720 holds the write back; 31 MB gives 31744 and lets it through.
        if (ReservedMemorySize + static_cast<float>(cipher.size() / 1024) >
            static_cast<float>(freeKilobytes)) {
            Engine::Log::Warning("[AutoPrefsInjector] Not enough space on the device. Free size: " +
                                 std::to_string(freeKilobytes));
            // Returns normally, so the caller learns of the skipped write only from the log.
            return;
        }
    }
    if (!Engine::FileSystem::WriteAtomically(_folder / fileName, cipher))
        throw std::runtime_error("[AutoPrefsInjector] Cannot write " + fileName);
}

std::optional<Detail::SavedPrefs> AutoPrefsInjector::LoadData(const std::string& fileName) const {
    const std::filesystem::path path = _folder / fileName;
    std::error_code error;
    // The error_code overload answers false instead of throwing when the lookup fails, which
    // matters because this line stands outside the try block.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = Engine::FileSystem::ReadBytes(path);
        // Thrown to reach the handler below, so that read, decryption and decoding failures end in
        // the same way.
        if (!bytes) throw std::runtime_error("the file cannot be read");
        return Detail::ReadNrbfDictionary(
            Utils::CryptographyUtils::Decrypt(*bytes, _settings.passPhrase, _settings.salt));
    } catch (const std::exception& failure) {
        Engine::Log::Error("[AutoPrefs] Reseted " + fileName + " (" + failure.what() + ")");
        return std::nullopt;
    }
}

}  // namespace Quen::SimpleIoC::AutoPrefs
