#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Utils::Storage {

// Caches JSON-serialisable data (types with nlohmann to_json / from_json) as BOR files at
// persistentDataPath + "/" + directoryFolderName + "/" + key + "_data.bor". The file's root is a
// map: JSON objects as maps, arrays as lists, texts, booleans and null as themselves, integers
// that fit 32 bits as Int32 and every other number as Float64 (exact up to 2^53). Keys must
// match [A-Za-z0-9_.-]; others are refused with a log line. Files are replaced atomically.
class CacheJsonLoader {
public:
    // Creates persistentDataPath + "/files" when missing, and removes the temporary files that
    // writes killed half-way left in the cache folder.
    CacheJsonLoader(std::string directoryFolderName, std::filesystem::path persistentDataPath);

    // Calls onUpdate(T) synchronously with the cached data; not at all when the key was never
    // saved. A file whose root is not a map gives T{}. A damaged file throws
    // Encoding::DecodeError; data that does not fit T throws nlohmann's exception.
    template <class T, class OnUpdate>
    void LoadLocalData(std::string_view key, OnUpdate&& onUpdate) const {
        std::optional<nlohmann::json> json = LoadJson(key);
        if (!json) return;
        if (json->is_null()) {
            onUpdate(T{});
        } else {
            onUpdate(json->template get<T>());
        }
    }

    // Replaces the key's cache file. A failed write is logged and not reported.
    template <class T>
    void SaveDataInCacheFile(std::string_view key, const T& data) const {
        SaveJson(key, nlohmann::json(data));
    }

private:
    // Null when the root is not a map; nullopt when there is no file or the key is refused.
    std::optional<nlohmann::json> LoadJson(std::string_view key) const;
    void SaveJson(std::string_view key, const nlohmann::json& json) const;
    // Creates the cache folder when missing; an empty path for a refused key.
    std::filesystem::path GetTemporaryCachePathByPlatform(std::string_view key) const;
    static void CreateDirectory(const std::filesystem::path& path);

    std::string _directoryFolderName;
    std::filesystem::path _dataPath;
};

}  // namespace Utils::Storage
