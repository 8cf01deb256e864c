/*
 * Turns a path without its folder prefix, and possibly without an extension, into a loaded asset
 * of the asked type. Load puts the resources folder in front, gets the possible content paths from
 * Candidates and returns the first one that both loads and casts to the type. LoadText and
 * LoadBytes go through the same search with TextAsset and copy the content out.
 */
#include "engine/platform/Resources.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/platform/TextAsset.h"

namespace Engine {
namespace {

// Content paths to try for `path`: itself when it names a file, else the files of that stem.
std::vector<std::string> Candidates(const std::string& path) {
    const std::filesystem::path file = Assets::Resolve(path);
    if (file.empty()) return {};
    std::error_code ec;
    // An exact file name ends the search here: if that file then turns out to be of another type,
    // no sibling is tried.
    if (std::filesystem::is_regular_file(file, ec)) return {path};
    // The dot keeps longer names out: for "resources/texts/Intro" the stem is "Intro.", which
    // matches "Intro.txt" but not "Intro2.txt". The folder part, "resources/texts/", is put back
    // in front of each match.
    const std::string stem = file.filename().string() + ".";
    const std::string folder = path.substr(0, path.size() - file.filename().string().size());
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.size() > stem.size() && name.compare(0, stem.size(), stem) == 0) {
            found.push_back(folder + name);
        }
    }
    // Directory order is unspecified, so sorting makes the choice between files of one stem
    // repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

void* Resources::Load(std::string_view path, std::type_index expected, const std::function<void*(Object*)>& as) {
    const std::string full = std::string(kFolder) + "/" + std::string(path);
    for (const std::string& candidate : Candidates(full)) {
        // The reason a single candidate failed is dropped, since a later one may still fit; only a
        // fruitless search is logged, once.
        std::string error;
        Object* asset = Assets::Current().Load(candidate, expected, error);
        if (void* typed = asset != nullptr ? as(asset) : nullptr) return typed;
    }
    Log::Error("[Resources] Nothing of the asked type at '" + full + "'");
    return nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const TextAsset* asset = Load<TextAsset>(path);
    return asset != nullptr ? std::optional<std::string>(asset->text()) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    const TextAsset* asset = Load<TextAsset>(path);
    return asset != nullptr ? std::optional(asset->bytes()) : std::nullopt;
}

}  // namespace Engine
