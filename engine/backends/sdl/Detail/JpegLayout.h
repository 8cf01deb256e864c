#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine::Detail {

// The frame size a JPEG file declares, read from its markers before a decoder sees it: SDL_image
// allocates the whole image from this header first, so a file of a few hundred bytes claiming
// 60000 x 60000 pixels asked for 10 GB.
struct JpegLayout {
    std::uint32_t width = 0;  // pixels, as the frame header declares them
    std::uint32_t height = 0;

    static bool HasSignature(std::span<const std::uint8_t> bytes);
    // The declared size when the markers up to the first frame header lie inside the file; otherwise
    // null with `error` saying what is wrong.
    static std::optional<JpegLayout> Read(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace Engine::Detail
