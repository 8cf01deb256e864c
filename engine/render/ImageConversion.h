#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Engine {

class Texture2D;

// Decodes image files (PNG) held in memory into textures. The platform backend installs the
// decoder (the SDL platform does when it starts); without one every decode fails.
class ImageConversion {
public:
    using Decoder = std::function<std::unique_ptr<Texture2D>(std::span<const std::uint8_t> bytes, std::string& error)>;

    static void SetDecoder(Decoder decoder);
    // A new texture holding the image (applied), or null with `error` saying why.
    static std::unique_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace Engine
