#pragma once

#include <string>

#include "engine/async/Task.h"

namespace Engine {
class Texture2D;
}

namespace Utils::Storage {

// Loads a picture file of the device into a texture.
class LoadTextureFromCache {
public:
    // The texture of the image file at `path` (a local file path), owned by the world's assets, or
    // null: an empty path logs the warning "empty load path"; a file that cannot be read or decoded
    // logs the reason as an error. Completes on a later frame, as a request would.
    static Engine::Async::Task<Engine::Texture2D*> GetTextureByPath(std::string path);
};

}  // namespace Utils::Storage
