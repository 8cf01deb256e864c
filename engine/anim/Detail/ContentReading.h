#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/FieldTraits.h"
#include "engine/data/Json.h"
#include "engine/data/SerializationContext.h"

// Small helpers shared by the readers of animation, controller and skeleton files.
namespace Engine::Animation::Detail {

// The JSON object in `file`; throws ContentError naming `path` when it cannot be read or parsed.
Json ReadJsonFile(const std::string& path, const std::filesystem::path& file);

// Reports every key of `value` that is not in `known`, as "unknown <what> key".
void CheckKeys(const Json& value, std::initializer_list<std::string_view> known, const char* what,
               ReadContext& context);

// True when `value` is an object, with every key not in `known` reported as "unknown <what> key";
// otherwise reports that an object was expected and returns false.
bool OpenObject(const Json& value, const char* what, std::initializer_list<std::string_view> known,
                ReadContext& context);

// Reads value[key] into `out` when present; `out` keeps its default otherwise.
template <class T>
void ReadOptional(const Json& value, const char* key, T& out, ReadContext& context) {
    if (auto it = value.find(key); it != value.end()) {
        FieldScope scope(context, key);
        FieldTraits<T>::Read(*it, out, context);
    }
}

// Reads the array value[key] with readItem(json, context) -> T; an absent key gives no items.
template <class T, class ReadItem>
std::vector<T> ReadList(const Json& value, const char* key, ReadContext& context, const ReadItem& readItem) {
    std::vector<T> items;
    auto found = value.find(key);
    if (found == value.end()) return items;
    if (!found->is_array()) {
        FieldScope scope(context, key);
        Engine::Detail::ReportKind(context, "an array", *found);
        return items;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        FieldScope scope(context, std::string(key) + "[" + std::to_string(i) + "]");
        items.push_back(readItem((*found)[i], context));
    }
    return items;
}

}  // namespace Engine::Animation::Detail
