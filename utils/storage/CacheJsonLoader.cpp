/*
 * Keeps one JSON document per key in a BOR file. Saving converts JSON to a DynamicValue tree,
 * encodes it and writes the file atomically; loading runs the same path backwards. Both take their
 * path from GetTemporaryCachePathByPlatform, where an empty path means the key was refused.
 */
#include "utils/storage/CacheJsonLoader.h"

#include <cmath>
#include <system_error>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "utils/encoding/BOR.h"
#include "utils/encoding/DynamicValue.h"
#include "utils/storage/Detail/FileNamePart.h"

namespace Utils::Storage {
namespace {

using Encoding::DynamicList;
using Encoding::DynamicMap;
using Encoding::DynamicValue;

// Converts recursively. Integers become Int32 when they fit and Float64 otherwise, so values
// beyond 2^53 can lose their last digits.
DynamicValue FromJson(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::boolean: return json.get<bool>();
        case nlohmann::json::value_t::number_integer: {
            auto v = json.get<std::int64_t>();
            // 2147483647 stays an Int32, while 2147483648 is stored as a double.
            if (v >= INT32_MIN && v <= INT32_MAX) return std::int32_t(v);
            return double(v);
        }
        // The JSON parser gives non-negative integers this type, so an ordinary 7 arrives here and
        // not in the signed case.
        case nlohmann::json::value_t::number_unsigned: {
            auto v = json.get<std::uint64_t>();
            if (v <= std::uint64_t(INT32_MAX)) return std::int32_t(v);
            return double(v);
        }
        case nlohmann::json::value_t::number_float: return json.get<double>();
        case nlohmann::json::value_t::string: return DynamicValue::FromUtf8(json.get_ref<const std::string&>());
        case nlohmann::json::value_t::array: {
            DynamicList items;
            items.reserve(json.size());
            for (const nlohmann::json& item : json) items.push_back(FromJson(item));
            return items;
        }
        case nlohmann::json::value_t::object: {
            DynamicMap map;
            map.Reserve(json.size());
            for (const auto& [key, item] : json.items()) map.Append(DynamicValue::FromUtf8(key), FromJson(item));
            return map;
        }
        default: return {};  // null, binary, discarded
    }
}

// The reverse of FromJson, which also accepts kinds FromJson does not produce, such as Float32 and
// maps with keys that are not text.
nlohmann::json ToJson(const DynamicValue& value) {
    if (const DynamicList* items = value.TryItems()) {
        nlohmann::json array = nlohmann::json::array();
        for (const DynamicValue& item : *items) array.push_back(ToJson(item));
        return array;
    }
    switch (value.kind()) {
        case Encoding::ValueKind::Boolean: return value.As<bool>();
        case Encoding::ValueKind::Int32: return value.As<std::int32_t>();
        // Widening keeps the exact float value, so 0.1f appears as 0.10000000149011612.
        case Encoding::ValueKind::Float32: return double(value.As<float>());
        case Encoding::ValueKind::Float64: {
            // Integers beyond 32 bits travel as Float64; give them back as JSON integers.
            double v = value.As<double>();
            // Up to 2^53 a double holds each integer exactly. The test cannot tell where a whole
            // number came from, so a JSON 5.0 returns as the integer 5. NaN fails the first
            // comparison and infinity the second, so both stay doubles.
            if (std::trunc(v) == v && std::fabs(v) <= 9007199254740992.0) return std::int64_t(v);
            return v;
        }
        case Encoding::ValueKind::Text: return value.ToUtf8();
        case Encoding::ValueKind::Map: {
            nlohmann::json object = nlohmann::json::object();
            // JSON keys must be text, so any other key is written as its JSON form: Int32 5
            // becomes "5". If the map also holds the text "5", the later entry wins.
            for (const auto& [key, item] : value.As<DynamicMap>())
                object[key.Is<std::u16string>() ? key.ToUtf8() : ToJson(key).dump()] = ToJson(item);
            return object;
        }
        case Encoding::ValueKind::Array: {
            nlohmann::json array = nlohmann::json::array();
            for (const DynamicValue& item : value.As<Encoding::DynamicArray>().items()) array.push_back(ToJson(item));
            return array;
        }
        // Kinds without a case above become JSON null.
        default: return nullptr;
    }
}

}  // namespace

CacheJsonLoader::CacheJsonLoader(std::string directoryFolderName, std::filesystem::path persistentDataPath)
    : _directoryFolderName(std::move(directoryFolderName)), _dataPath(std::move(persistentDataPath)) {
    // Uses the members because the parameters have already been moved from.
    CreateDirectory(_dataPath / "files");
    Engine::FileSystem::RemoveStrayTemporaries(_dataPath / _directoryFolderName);
}

void CacheJsonLoader::CreateDirectory(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload keeps a failure from throwing: it is logged and the caller goes on.
    // A folder that already exists is no error.
    std::filesystem::create_directories(path, error);
    if (error) Engine::Log::Error("[CacheJsonLoader] Cannot create " + path.string() + ": " + error.message());
}

std::filesystem::path CacheJsonLoader::GetTemporaryCachePathByPlatform(std::string_view key) const {
    // The key becomes part of a file name, so it is checked before any path is built; "a/b" is
    // refused for its slash.
    if (!Detail::IsSafeFileNamePart(key)) {
        Engine::Log::Warning("[CacheJsonLoader] Refused key \"" + std::string(key) + "\": only A-Z a-z 0-9 _ . - are allowed");
        return {};
    }
    std::filesystem::path folder = _dataPath / _directoryFolderName;
    // Runs for loads as well, so asking for a missing entry still creates the folder. Key "save1"
    // gives "save1_data.bor" in it.
    CreateDirectory(folder);
    return folder / (std::string(key) + "_data.bor");
}

// Returns nullopt when the key is refused or the file cannot be read, and a null JSON value when
// the file was read but its root is not a map.
std::optional<nlohmann::json> CacheJsonLoader::LoadJson(std::string_view key) const {
    std::filesystem::path path = GetTemporaryCachePathByPlatform(key);
    if (path.empty()) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = Engine::FileSystem::ReadBytes(path);
    if (!bytes) return std::nullopt;
    DynamicValue root = Encoding::BOR::Decode(*bytes);
    // Only objects survive a round trip: a saved array such as [1, 2] loads as null.
    if (!root.Is<DynamicMap>()) return nlohmann::json();
    return ToJson(root);
}

void CacheJsonLoader::SaveJson(std::string_view key, const nlohmann::json& json) const {
    std::filesystem::path path = GetTemporaryCachePathByPlatform(key);
    // A refused key has already been logged, and nothing is written.
    if (path.empty()) return;
    Engine::FileSystem::WriteAtomically(path, Encoding::BOR::Encode(FromJson(json)));
}

}  // namespace Utils::Storage
