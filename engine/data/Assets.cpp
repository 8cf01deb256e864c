/*
 * Maps content paths to loaded objects and owns those objects. Load returns the known object for a
 * path, or else resolves the path to a file, picks a loader by file suffix or expected type and
 * adopts the result. _owned keeps the objects alive while _byPath and _pathOf index them by raw
 * pointer, so Adopt and Forget change all three together. The content root and the loader table
 * are static and thus shared by all worlds.
 */
#include "engine/data/Assets.h"

#include <cstdlib>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/data/ContentError.h"
#include "engine/data/ContentFile.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/Prefab.h"
#include "engine/data/SerializationContext.h"
#include "engine/data/TypeRegistry.h"
#include "engine/json/JsonExcerpt.h"

namespace Engine {
namespace {

std::filesystem::path& ExplicitRoot() {
    static std::filesystem::path root;
    return root;
}

// Being local to the function, the map is built on first use, so a loader may be registered even
// during static initialisation of another source file.
std::unordered_map<std::type_index, Assets::Loader>& Loaders() {
    static std::unordered_map<std::type_index, Assets::Loader> loaders;
    return loaders;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::unique_ptr<Object> LoadPrefab(const std::string& path, const std::filesystem::path& file) {
    std::string error;
    std::optional<Json> document = ContentFile::ReadJson(path, file, error);
    if (!document) throw ContentError({error});
    return std::make_unique<Prefab>(path, std::move(*document), false);
}

}  // namespace

Assets::Assets(World&) {}
Assets::~Assets() = default;

std::filesystem::path Assets::ContentRoot() {
    if (!ExplicitRoot().empty()) return ExplicitRoot();
    if (const char* fromEnvironment = std::getenv("CUROVA_CONTENT"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    return std::filesystem::current_path() / "content";
}

void Assets::SetContentRoot(std::filesystem::path root) { ExplicitRoot() = std::move(root); }

// Judges the path as text, segment by segment, without looking at the disk, so a file that does
// not exist still resolves. "a/b.json" passes as "a" and "b.json"; "a//b" fails on its empty
// middle segment and "a/../b" on "..".
std::filesystem::path Assets::Resolve(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return {};
    std::size_t start = 0;
    while (start <= path.size()) {
        // After the last slash find returns npos, which min turns into the length of the text;
        // start then becomes size + 1 and the loop ends.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, slash - start);
        // A backslash separates folders on Windows, where "..\x" would otherwise count as one
        // ordinary segment.
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\\') != std::string_view::npos ||
            segment.find('\0') != std::string_view::npos) {
            return {};
        }
        start = slash + 1;
    }
    return ContentRoot() / std::filesystem::path(path);
}

void Assets::RegisterLoader(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

// An asset adopted without a path is owned but not indexed: Load cannot find it and PathOf returns
// null for it.
Object& Assets::Adopt(std::unique_ptr<Object> asset, std::string path) {
    Object& adopted = *asset;
    if (!path.empty()) {
        _byPath[path] = &adopted;
        _pathOf[&adopted] = path;
    }
    _owned.push_back(Entry{std::move(path), std::move(asset)});
    return adopted;
}

// Undoes Adopt. The _byPath key is read out of the _pathOf entry, so that entry is erased second;
// erasing the owner destroys the asset, after which references to it are dead.
void Assets::Forget(const Object& asset) {
    if (auto it = _pathOf.find(&asset); it != _pathOf.end()) {
        _byPath.erase(it->second);
        _pathOf.erase(it);
    }
    std::erase_if(_owned, [&](const Entry& e) { return e.asset.get() == &asset; });
}

const std::string* Assets::PathOf(const Object& object) const {
    auto it = _pathOf.find(&object);
    return it != _pathOf.end() ? &it->second : nullptr;
}

Object* Assets::Load(const std::string& path, std::type_index expected, std::string& error) {
    // The known object is returned whatever `expected` says, so callers must check its type
    // themselves, as the template overload does with dynamic_cast.
    if (auto it = _byPath.find(path); it != _byPath.end()) return it->second;
    const std::filesystem::path file = Resolve(path);
    if (file.empty()) {
        error = "'" + path + "' is not a content path (relative, inside the content folder)";
        return nullptr;
    }
    if (EndsWith(path, ".asset.json")) return LoadDataAsset(path, file, error);
    // Only ContentError turns into a null result with `error` set; other exceptions from a loader
    // reach the caller.
    try {
        if (EndsWith(path, ".prefab.json")) return &Adopt(LoadPrefab(path, file), path);
        auto loader = Loaders().find(expected);
        if (loader == Loaders().end()) {
            error = "no loader for the asset '" + path + "'";
            return nullptr;
        }
        return &Adopt(loader->second(path, file), path);
    } catch (const ContentError& e) {
        error = e.what();
        return nullptr;
    }
}

Object* Assets::LoadDataAsset(const std::string& path, const std::filesystem::path& file, std::string& error) {
    const std::optional<Json> read = ContentFile::ReadJson(path, file, error);
    if (!read) return nullptr;
    const Json& document = *read;
    if (!document.is_object()) {
        error = path + ": not a JSON object";
        return nullptr;
    }
    const auto marker = document.find("$type");
    if (marker == document.end() || !marker->is_string()) {
        error = path + ": \"$type\" is missing";
        return nullptr;
    }
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* info = registry.Find(marker->get<std::string>());
    std::unique_ptr<DataAsset> asset = info != nullptr ? registry.Create<DataAsset>(*info) : nullptr;
    if (asset == nullptr) {
        error = path + ": " + JsonExcerpt(*marker) + " is not a registered data asset type";
        return nullptr;
    }
    DataAsset& loaded = *asset;
    loaded.SetName(std::filesystem::path(path).filename().string());
    Adopt(std::move(asset), path);  // before the fields, so assets that refer back find it
    ReadContext context(path);
    context.SetObject("asset");
    context.SetComponent(info->name);
    // dynamic_cast<void*> yields the address of the complete object, which `info` describes; the
    // DataAsset part may lie at another address when a class has several bases.
    Detail::ReadRecordFields(*info, dynamic_cast<void*>(&loaded), document, context, true);
    if (context.HasProblems()) {
        error = ContentError(context.problems()).what();
        // Takes the half-read asset out again, so that a later Load reads the file anew instead of
        // returning it from _byPath.
        Forget(loaded);
        return nullptr;
    }
    loaded.OnLoaded();
    return &loaded;
}

}  // namespace Engine
