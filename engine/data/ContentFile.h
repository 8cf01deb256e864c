#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace Engine {

// JSON files of the content folder, read within the content limits (JsonLimits::Content: 16 MB
// a file, 1 MB a text, 256 levels of nesting).
class ContentFile {
public:
    // The document of content path `path`; nullopt when it cannot be had, with `error` set to
    // "PATH: REASON" ("scenes/A.scene.json: cannot be read", "...: not valid JSON: ...",
    // "...: nests deeper than 256 levels").
    static std::optional<Json> ReadJson(std::string_view path, std::string& error);
    // The same for a path already resolved to `file` (as asset loaders receive it).
    static std::optional<Json> ReadJson(std::string_view path, const std::filesystem::path& file, std::string& error);
};

}  // namespace Engine
