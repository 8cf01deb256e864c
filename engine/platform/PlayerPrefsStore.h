#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// Key-value preferences: each key holds one int, float or string. Changes stay in memory until
// Save; a file-backed store then replaces its one JSON file atomically
// ({"key": {"int": 5}, "other": {"string": "x"}}), readable and writable only by its owner (0600).
// Keys are compared exactly.
class PlayerPrefsStore {
public:
    // Reads the file now. A missing file starts empty; a damaged one (not JSON, or an entry of
    // another shape) starts empty with one error line, and is replaced by the next Save.
    static std::unique_ptr<PlayerPrefsStore> AtFile(std::filesystem::path file);
    // A store that is never written anywhere (tests, tools).
    static std::unique_ptr<PlayerPrefsStore> InMemory();

    // The stored value, or `fallback` when the key is absent or holds another kind.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    // Sets the key, replacing any value of any kind.
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last successful save. Returns false (the
    // file system logged why) when the write failed; the previous file is then intact and the
    // changes stay pending.
    bool Save();
    bool hasUnsavedChanges() const { return _dirty; }
    // The backing file; empty for an in-memory store.
    const std::filesystem::path& file() const { return _file; }

private:
    using Value = std::variant<int, float, std::string>;
    explicit PlayerPrefsStore(std::filesystem::path file) : _file(std::move(file)) {}
    void Load();
    template <class T>
    std::optional<T> Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
};

}  // namespace Engine
