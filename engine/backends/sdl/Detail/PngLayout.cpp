/*
 * Walks the chunks of a PNG from the signature to IEND and takes the size from the first one. Read
 * returns a layout only after the whole chain has been followed, so a correct IHDR alone is not
 * enough.
 */
#include "engine/backends/sdl/Detail/PngLayout.h"

#include <algorithm>
#include <iterator>

namespace Engine::Detail {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkFraming = 12;  // length, type and checksum around the data
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;  // lengths are 31-bit numbers
constexpr std::uint32_t kHeaderLength = 13;

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Needs 8 readable bytes at `chunk`; Read ensures this by asking for the full 12 bytes of framing
// first.
bool IsType(std::span<const std::uint8_t> bytes, std::size_t chunk, const char (&type)[5]) {
    return std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(chunk + 4));
}

}  // namespace

bool PngLayout::HasSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= std::size(kSignature) && std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

std::optional<PngLayout> PngLayout::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!HasSignature(bytes)) {
        error = "not a PNG file";
        return std::nullopt;
    }
    PngLayout layout;
    for (std::size_t chunk = std::size(kSignature); chunk < bytes.size();) {
        const std::size_t left = bytes.size() - chunk;
        if (left < kChunkFraming) {
            error = "the PNG file ends inside the chunk at byte " + std::to_string(chunk);
            return std::nullopt;
        }
        const std::uint32_t length = BigEndian(bytes, chunk);
        // With 20 bytes left, a chunk may declare at most 8. Subtracting from `left` rather than
        // adding to `length` avoids any overflow.
        if (length > kMaxChunkLength || length > left - kChunkFraming) {
            error = "the chunk at byte " + std::to_string(chunk) + " of the PNG file declares " + std::to_string(length) +
                    " bytes; " + std::to_string(left - kChunkFraming) + " follow";
            return std::nullopt;
        }
        if (chunk == std::size(kSignature)) {
            if (!IsType(bytes, chunk, "IHDR") || length != kHeaderLength) {
                error = "the PNG file does not start with its IHDR header";
                return std::nullopt;
            }
            // The data begins 8 bytes into the chunk, after length and type; a declared size of 0
            // is passed on unchanged.
            layout.width = BigEndian(bytes, chunk + 8);
            layout.height = BigEndian(bytes, chunk + 12);
        }
        // Tested after the bounds check, so the closing chunk's own data and checksum also lie
        // inside the file.
        if (IsType(bytes, chunk, "IEND")) return layout;
        chunk += kChunkFraming + length;
    }
    // Reached when the chunks fill the file exactly but none is IEND, or when nothing follows the
    // signature.
    error = "the PNG file ends before its IEND chunk";
    return std::nullopt;
}

}  // namespace Engine::Detail
