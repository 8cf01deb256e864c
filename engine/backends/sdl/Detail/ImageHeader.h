#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine::Detail {

// The size an image file declares, read before a decoder sees the file. SDL_image allocates the
// whole image from the header first (a JPEG of a few hundred bytes claiming 60000 x 60000 pixels
// asked for 10 GB), and hands libpng a reader that ignores the end of the data: a chunk declaring
// more bytes than the file holds made libpng checksum stale buffers for seconds, or read the last
// chunk header again and again without end.
struct ImageHeader {
    std::uint32_t width = 0;  // pixels
    std::uint32_t height = 0;

    static bool IsPng(std::span<const std::uint8_t> bytes);
    static bool IsJpeg(std::span<const std::uint8_t> bytes);
    // The IHDR size when the file starts with the signature and an IHDR chunk, every chunk lies
    // inside the file and an IEND chunk closes it (bytes after it are ignored), so that every read
    // of the decoder stays inside the data; otherwise null with `error` saying what is wrong.
    static std::optional<ImageHeader> ReadPng(std::span<const std::uint8_t> bytes, std::string& error);
    // The frame header's size when the markers before it lie inside the file; otherwise null with
    // `error` saying what is wrong.
    static std::optional<ImageHeader> ReadJpeg(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace Engine::Detail
