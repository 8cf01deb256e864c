#include "engine/data/ContentFile.h"

#include "engine/data/Assets.h"
#include "engine/data/JsonLimits.h"

namespace Engine {

std::optional<Json> ContentFile::ReadJson(std::string_view path, std::string& error) {
    const std::filesystem::path file = Assets::Resolve(path);
    if (file.empty()) {
        error = std::string(path) + ": not a content path (relative, inside the content folder)";
        return std::nullopt;
    }
    return ReadJson(path, file, error);
}

std::optional<Json> ContentFile::ReadJson(std::string_view path, const std::filesystem::path& file, std::string& error) {
    std::string reason;
    std::optional<Json> document = ReadJsonFile<Json>(file, reason, JsonLimits::Content());
    if (!document) error = std::string(path) + ": " + reason;
    return document;
}

}  // namespace Engine
