#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine::Detail {

// The chunk layout of a PNG file, checked before a decoder sees it. SDL_image hands libpng a reader
// that ignores the end of the data: a chunk declaring more bytes than the file holds made libpng
// checksum stale buffers for seconds, or read the last chunk header again and again without end.
// A file that passes keeps every read of the decoder inside the data.
struct PngLayout {
    std::uint32_t width = 0;   // pixels, as the IHDR chunk declares them
    std::uint32_t height = 0;

    static bool HasSignature(std::span<const std::uint8_t> bytes);
    // The declared size when the file starts with the signature and an IHDR chunk, every chunk lies
    // inside the file and an IEND chunk closes it (bytes after it are ignored); otherwise null with
    // `error` saying what is wrong.
    static std::optional<PngLayout> Read(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace Engine::Detail
