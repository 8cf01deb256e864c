/*
 * Takes one image file from disk to a usable texture: path check, a wait of one frame, read,
 * decode, then hand-over to the current assets. A step that fails logs its reason and ends the
 * task with null.
 */
#include "utils/storage/LoadTextureFromCache.h"

#include "engine/async/Waits.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

namespace Utils::Storage {

Engine::Async::Task<Engine::Texture2D*> LoadTextureFromCache::GetTextureByPath(std::string path) {
    if (path.empty()) {
        Engine::Log::Warning("empty load path");
        co_return nullptr;
    }
    co_await Engine::Async::NextFrame();
    const auto bytes = Engine::FileSystem::ReadBytes(path);
    if (!bytes) {
        Engine::Log::Error("Cannot read " + path);
        co_return nullptr;
    }
    std::string error;
    std::unique_ptr<Engine::Texture2D> texture = Engine::ImageConversion::Decode(*bytes, error);
    if (texture == nullptr) {
        Engine::Log::Error(path + ": " + error);
        co_return nullptr;
    }
    // Adopt takes over the unique_ptr, so the caller receives a plain pointer that it must not
    // delete.
    co_return static_cast<Engine::Texture2D*>(&Engine::Assets::Current().Adopt(std::move(texture)));
}

}  // namespace Utils::Storage
