#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "utils/encoding/DynamicValue.h"

namespace Utils::Storage {

using Encoding::DynamicMap;
using Encoding::DynamicValue;
using Encoding::DynamicValueType;

// Named groups of settings, one untyped map per file, stored as one BinMsg message at
// folder + "/prefs-" + id + ".txt" (the temporary cache folder for temporary groups, else the
// persistent data folder). Nothing is written until a caller saves. Ids must match
// [A-Za-z0-9_.-]; operations on an empty id do nothing, and other ids are refused with a log line.
// Files are replaced atomically. Single-threaded.
class Prefs {
public:
    // One loaded group: an independent copy of the file's map; the last copy saved wins.
    class Data {
    public:
        // Reads the group's file. A missing or too short file, or one whose root is not a map,
        // loads as an empty map; a damaged file throws Encoding::DecodeError. Temporary files that
        // writes of the group killed half-way left are removed first.
        Data(std::string id, bool temporary);

        bool dirty() const { return _dirty; }
        const std::string& id() const { return _id; }
        bool temporary() const { return _temporary; }
        // Length of the file when loaded, or 256 when there was none.
        std::size_t initialSize() const { return _initialSize; }

        // The value as T; T's default when the key is absent or holds null. Kinds are exact: a
        // value of another kind (an Int32 read as int64_t) throws Encoding::ValueKindError.
        template <DynamicValueType T>
        T Get(std::u16string_view key) const {
            const DynamicValue* value = _data.Find(key);
            if (!value || value->IsNull()) return T{};
            return value->As<T>();
        }
        // The value when present and of exactly kind T, else defaultValue.
        template <DynamicValueType T>
        T Get(std::u16string_view key, T defaultValue) const {
            const DynamicValue* value = _data.Find(key);
            const T* typed = value ? value->TryAs<T>() : nullptr;
            return typed ? *typed : defaultValue;
        }
        // The raw value, or null.
        const DynamicValue& operator[](std::u16string_view key) const;

        void Set(std::u16string_view key, DynamicValue value);
        bool HasKey(std::u16string_view key) const { return _data.Find(key) != nullptr; }
        // On a non-empty map: removes the key and marks the group dirty, even when it was absent.
        void DeleteKey(std::u16string_view key);
        void DeleteAll();
        // The map itself; changes made through it do not mark the group dirty.
        DynamicMap& GetData() { return _data; }
        // Replaces the map and marks the group dirty, unless both maps are empty.
        void SetData(DynamicMap data);

        // When dirty, writes the map and clears the mark. A failed write keeps the mark (and is
        // logged), so the next Save tries again.
        void Save();

        auto begin() const { return _data.begin(); }
        auto end() const { return _data.end(); }

    private:
        friend class Prefs;

        bool _dirty = false;
        std::string _id;
        bool _temporary;
        DynamicMap _data;
        std::size_t _initialSize = 256;
    };

    // Where groups live; an empty path (the default) stands for Application's persistent data or
    // temporary cache folder. Also drops the loaded default group so that it is read again from
    // there.
    static void SetFolders(std::filesystem::path persistentDataPath, std::filesystem::path temporaryCachePath);

    static Data Load(std::string_view id, bool temporary = false);
    // The file's root value as T; T's default when there is no file, the data is too short or the
    // root is null. A root of another kind throws Encoding::ValueKindError.
    template <DynamicValueType T>
    static T Load(std::string_view id, bool temporary = false) {
        DynamicValue root = ReadRoot(id, temporary);
        return root.IsNull() ? T{} : root.template As<T>();
    }
    // Writes value (of any kind) as the group's file at once, without dirty tracking.
    static void Save(std::string_view id, const DynamicValue& value, bool temporary = false);
    // Saves the default group ("defaults"), also when clean if force is true.
    static void Save(bool force = false);

    static DynamicValue Get(std::u16string_view key);
    template <DynamicValueType T>
    static T Get(std::u16string_view key) { return Defaults().Get<T>(key); }
    template <DynamicValueType T>
    static T Get(std::u16string_view key, T defaultValue) { return Defaults().Get<T>(key, std::move(defaultValue)); }
    static void Set(std::u16string_view key, DynamicValue value);
    static bool HasKey(std::u16string_view key);
    static void DeleteKey(std::u16string_view key);
    static void DeleteAll();

    // The group's file path; folder + "/prefs.txt" for an empty id, an empty path for a refused id.
    static std::filesystem::path GetPath(std::string_view id, bool temporary);
    // Deletes the group's file when it exists; loaded Data objects are not touched.
    static void Remove(std::string_view id, bool temporary = false);

private:
    static Data& Defaults();
    static DynamicValue ReadRoot(std::string_view id, bool temporary);
};

}  // namespace Utils::Storage
