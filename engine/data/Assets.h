#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldService.h"

namespace Engine {

class Object;
class World;

// The assets of a world, loaded from the content folder on first use and kept until the world
// ends. Paths are relative to the content root and may not leave it.
class Assets : public WorldService<Assets> {
public:
    // Makes an asset of `type` from the file at `file` (`path` is the content-relative name).
    // Throws ContentError for bad content.
    using Loader = std::function<std::unique_ptr<Object>(const std::string& path, const std::filesystem::path& file)>;

    explicit Assets(World& world);
    ~Assets();

    // The folder content paths are relative to: the last SetContentRoot, else $CUROVA_CONTENT,
    // else "content" in the working folder.
    static std::filesystem::path ContentRoot();
    static void SetContentRoot(std::filesystem::path root);
    // The file behind a content path, or an empty path when it is not a plain relative path
    // inside the content folder ("..", absolute paths, empty segments).
    static std::filesystem::path Resolve(std::string_view path);

    // Loaders by the asset type they make. Files named "*.asset.json" always use the data-asset
    // loader and "*.prefab.json" the prefab loader, whatever the expected type.
    static void RegisterLoader(std::type_index type, Loader loader);

    // The asset at `path` for a field expecting `expected`; null with `error` set when it cannot be
    // loaded. A second load of the same path returns the same object.
    Object* Load(const std::string& path, std::type_index expected, std::string& error);
    template <class T>
    T* Load(const std::string& path);

    // Adopts an asset made at run time; it lives until the world ends.
    Object& Adopt(std::unique_ptr<Object> asset, std::string path = {});
    // The content path of a loaded asset, or null for objects that are not assets of this store.
    const std::string* PathOf(const Object& object) const;

private:
    struct Entry {
        std::string path;
        std::unique_ptr<Object> asset;
    };

    std::unordered_map<std::string, Object*> _byPath;
    std::unordered_map<const Object*, std::string> _pathOf;
    Object* LoadDataAsset(const std::string& path, const std::filesystem::path& file, std::string& error);
    void Forget(const Object& asset);

    std::vector<Entry> _owned;
};

}  // namespace Engine

#include "engine/core/Log.h"

template <class T>
T* Engine::Assets::Load(const std::string& path) {
    std::string error;
    Object* asset = Load(path, typeid(T), error);
    if (asset == nullptr) {
        Log::Error("[Assets] " + error);
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(asset);
    if (typed == nullptr) Log::Error("[Assets] '" + path + "' is not of the requested type");
    return typed;
}
