/*
 * Keeps typed preferences in a map and mirrors them to a JSON file in which each entry names its
 * kind. Load accepts the file as a whole or not at all, and the getters answer from the map.
 * Setters and deletes raise a dirty flag only on a change, and Save writes the complete map when
 * that flag is set.
 */
#include "engine/platform/PlayerPrefsStore.h"

#include <cmath>
#include <limits>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/json/JsonLimits.h"

namespace Engine {
namespace {

// Save indexes this with value.index(), so the order must follow the alternatives of Value;
// ReadEntry expects the same words.
constexpr const char* kKindNames[] = {"int", "float", "string"};

// One entry {"int": n} / {"float": x} / {"string": "s"}; nullopt for any other shape.
template <class Value>
std::optional<Value> ReadEntry(const Json& entry) {
    // Exactly one member is allowed: {"int": 1, "float": 2} would leave the kind open.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const auto first = entry.begin();
    const std::string& kind = first.key();
    const Json& value = first.value();
    if (kind == "int" && value.is_number_integer()) {
        // Read as 64 bits so that the range check comes before narrowing: 2147483648 is refused
        // instead of wrapping to a negative int.
        const auto number = value.get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        return Value(static_cast<int>(number));
    }
    // Whole numbers count too, so {"float": 2} reads as 2.0f.
    if (kind == "float" && value.is_number()) {
        const double number = value.get<double>();
        if (std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;  // not written by us
        return Value(static_cast<float>(number));
    }
    if (kind == "float" && value.is_string()) {  // JSON has no form for these
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "NaN") return Value(std::numeric_limits<float>::quiet_NaN());
        if (text == "Infinity") return Value(std::numeric_limits<float>::infinity());
        if (text == "-Infinity") return Value(-std::numeric_limits<float>::infinity());
    }
    if (kind == "string" && value.is_string()) return Value(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

std::unique_ptr<PlayerPrefsStore> PlayerPrefsStore::AtFile(std::filesystem::path file) {
    std::unique_ptr<PlayerPrefsStore> store(new PlayerPrefsStore(std::move(file)));
    store->Load();
    return store;
}

std::unique_ptr<PlayerPrefsStore> PlayerPrefsStore::InMemory() {
    return std::unique_ptr<PlayerPrefsStore>(new PlayerPrefsStore({}));
}

void PlayerPrefsStore::Load() {
    FileSystem::RemoveStrayTemporaries(_file.parent_path(), _file.filename().string());
    std::error_code ec;
    // No file is the normal first start: the store stays empty and nothing is logged.
    if (!std::filesystem::exists(_file, ec)) return;
    std::string error;
    const std::optional<std::string> text = FileSystem::ReadText(_file);
    // Text that cannot be read or parsed becomes a null document, which fails the object test
    // below and counts as damage.
    const Json document = text ? ParseJson<Json>(*text, error).value_or(Json()) : Json();
    // Entries gather here first, so one bad entry cannot leave the store half filled.
    std::map<std::string, Value, std::less<>> values;
    bool damaged = !document.is_object();
    if (!damaged) {
        for (auto it = document.begin(); it != document.end(); ++it) {
            auto value = ReadEntry<Value>(it.value());
            if (!value) {
                damaged = true;
                break;
            }
            values.emplace(it.key(), std::move(*value));
        }
    }
    if (damaged) {
        Log::Error("[PlayerPrefs] " + _file.string() + " is damaged" + (error.empty() ? "" : " (" + error + ")") +
                   "; starting with empty preferences");
        // The dirty flag is untouched, so the damaged file stays on disk until a later change is
        // saved over it.
        return;
    }
    _values = std::move(values);
}

template <class T>
std::optional<T> PlayerPrefsStore::Find(std::string_view key) const {
    const auto it = _values.find(key);
    // The kind must match exactly: a key set with SetInt and read with GetFloat gives the
    // fallback, not a converted number.
    if (it == _values.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
}

std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    return Find<std::string>(key).value_or(std::string(fallback));
}
int PlayerPrefsStore::GetInt(std::string_view key, int fallback) const { return Find<int>(key).value_or(fallback); }
float PlayerPrefsStore::GetFloat(std::string_view key, float fallback) const {
    return Find<float>(key).value_or(fallback);
}

// Replaces the kind along with the value, and returns early when both are unchanged so that Save
// has nothing to write. NaN differs from itself, so setting it again still counts as a change.
void PlayerPrefsStore::Set(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    _dirty = true;
}

void PlayerPrefsStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void PlayerPrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
bool PlayerPrefsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PlayerPrefsStore::DeleteKey(std::string_view key) {
    if (auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
}

void PlayerPrefsStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

bool PlayerPrefsStore::Save() {
    if (!_dirty) return true;
    // An empty path marks the in-memory store: there is nothing to write, so saving succeeds.
    if (_file.empty()) {
        _dirty = false;
        return true;
    }
    Json document = Json::object();
    for (const auto& entry : _values) {
        const std::string& key = entry.first;
        const auto& value = entry.second;
        std::visit(
            [&](const auto& v) {
                Json stored = v;
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                    // These words are the ones ReadEntry turns back into floats, so the special
                    // values survive a restart.
                    if (std::isnan(v)) stored = "NaN";
                    else if (std::isinf(v)) stored = v > 0 ? "Infinity" : "-Infinity";
                }
                // A float 0.5 under "volume" becomes "volume": {"float": 0.5}.
                document[key] = Json{{kKindNames[value.index()], std::move(stored)}};
            },
            value);
    }
    // Tokens and cookies live here: the file is the owner's alone (0600), also when an earlier
    // version wrote it readable by everyone.
    if (!FileSystem::WriteAtomically(_file, document.dump(), FileSystem::Access::OwnerOnly)) return false;
    // Cleared only after the write succeeded, so a failed Save is tried again by the next one.
    _dirty = false;
    return true;
}

}  // namespace Engine
