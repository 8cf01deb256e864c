/*
 * The loader checks the name, reads the bytes and builds the asset from them, throwing
 * ContentError when either of the first two steps fails.
 */
#include "engine/platform/PlatformTypes.h"

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/TextAsset.h"

namespace Engine {

void RegisterPlatformTypes(TypeRegistry& registry) {
    registry.Register<TextAsset>("Engine.TextAsset");
    Assets::RegisterLoader(typeid(TextAsset), [](const std::string& path, const std::filesystem::path& file) {
        // `path` decides whether the kind is accepted and names the asset in errors; `file` is
        // what gets read.
        if (!TextAsset::IsTextAssetFile(path)) throw ContentError({path + ": not a text asset file"});
        auto bytes = FileSystem::ReadBytes(file);
        if (!bytes) throw ContentError({path + ": cannot read the file"});
        return std::make_unique<TextAsset>(std::move(*bytes));
    });
}

}  // namespace Engine
