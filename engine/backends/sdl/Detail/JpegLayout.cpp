/*
 * Finds the frame size of a JPEG by hopping from marker to marker until the first frame header.
 * Read depends on HasSignature for its starting point, and checks that a segment fits in the data
 * before it reads the segment's fields or jumps over it.
 */
#include "engine/backends/sdl/Detail/JpegLayout.h"

namespace Engine::Detail {
namespace {

constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;

std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 8 | bytes[at + 1];
}

// Frame headers are C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// coding conditions).
bool IsFrameHeader(std::uint8_t marker) { return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC; }

// Markers that stand alone, without a length: TEM and the restart markers.
bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

bool JpegLayout::HasSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == kStartOfImage && bytes[2] == 0xFF;
}

std::optional<JpegLayout> JpegLayout::Read(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!HasSignature(bytes)) {
        error = "not a JPEG file";
        return std::nullopt;
    }
    // Skips only the start-of-image marker; the 0xFF at byte 2 begins the next one.
    std::size_t at = 2;
    while (true) {
        if (at >= bytes.size() || bytes[at] != 0xFF) {
            error = "the JPEG file has no marker at byte " + std::to_string(at);
            return std::nullopt;
        }
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes may pad a marker
        if (at >= bytes.size()) break;
        const std::uint8_t marker = bytes[at++];
        if (StandsAlone(marker)) continue;
        // Past these markers no frame header can be expected, so the walk ends with the error
        // below the loop.
        if (marker == kStartOfScan || marker == kEndOfImage || marker == kStartOfImage) break;
        // The first test must come first: it guarantees the two length bytes that the other tests
        // read.
        if (bytes.size() - at < 2 || BigEndian16(bytes, at) < 2 || BigEndian16(bytes, at) > bytes.size() - at) {
            error = "the JPEG segment at byte " + std::to_string(at - 2) + " runs past the end of the file";
            return std::nullopt;
        }
        const std::uint32_t length = BigEndian16(bytes, at);
        if (IsFrameHeader(marker)) {
            if (length < 7) break;
            return JpegLayout{BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 3)};
        }
        // `at` stands on the length field, which counts itself: after FF E0 at byte 2 with length
        // 16, the walk goes from 4 to 20, where the next 0xFF must be.
        at += length;
    }
    error = "the JPEG file has no frame header before its image data";
    return std::nullopt;
}

}  // namespace Engine::Detail
