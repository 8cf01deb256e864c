/*
 * Reads a content file into a JSON document or explains why it cannot. The form without a file
 * resolves the path and calls the other, which checks the size, reads the text and parses it.
 * Failures give nullopt and an error that begins with the content path.
 */
#include "engine/data/ContentFile.h"

#include <system_error>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/json/JsonLimits.h"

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
    const JsonLimits limits = JsonLimits::Content();
    std::error_code ec;
    // If the size cannot be had, the check is skipped and the read below decides, so a missing
    // file is not reported as too large.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > limits.maxBytes) {
        error = std::string(path) + ": " + DescribeSizeLimit(limits.maxBytes);  // not read at all
        return std::nullopt;
    }
    const std::optional<std::string> text = FileSystem::ReadText(file);
    if (!text) {
        error = std::string(path) + ": cannot be read";
        return std::nullopt;
    }
    std::string reason;
    std::optional<Json> document = ParseJson<Json>(*text, reason, limits);
    if (!document) error = std::string(path) + ": " + reason;
    return document;
}

}  // namespace Engine
