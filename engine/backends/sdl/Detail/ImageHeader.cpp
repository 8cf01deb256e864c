/*
 * Reads the pixel size out of PNG and JPEG bytes by walking their structure, without decoding any
 * image data. Both readers check the signature first, then step from one chunk or segment to the
 * next, and compare each declared length with the bytes left before they use it. The PNG walk goes
 * on to IEND even though the size is known after the first chunk, while the JPEG walk returns at
 * the first frame header. On failure they fill `error` and return null; on success `error` is left
 * untouched.
 */
#include "engine/backends/sdl/Detail/ImageHeader.h"

#include <algorithm>
#include <iterator>

namespace Engine::Detail {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kPngChunkFraming = 12;  // length, type and checksum around the data
constexpr std::uint32_t kPngMaxChunkLength = 0x7FFFFFFF;  // lengths are 31-bit numbers
constexpr std::uint32_t kPngHeaderLength = 13;

constexpr std::uint8_t kJpegStartOfImage = 0xD8;
constexpr std::uint8_t kJpegEndOfImage = 0xD9;
constexpr std::uint8_t kJpegStartOfScan = 0xDA;

// Does no bounds check: the caller must know that `at + 3` lies inside the data.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) { return std::uint32_t{bytes[at]} << 8 | bytes[at + 1]; }

// `chunk` is the offset of the length field, so the type sits 4 bytes further on. The array has 5
// elements because of the literal's closing zero, which is not compared.
bool IsPngChunk(std::span<const std::uint8_t> bytes, std::size_t chunk, const char (&type)[5]) {
    return std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(chunk + 4));
}

// JPEG frame headers are C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
// coding conditions).
bool IsJpegFrameHeader(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// JPEG markers that stand alone, without a length: TEM and the restart markers.
bool JpegMarkerStandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

bool ImageHeader::IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= std::size(kPngSignature) && std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

bool ImageHeader::IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == kJpegStartOfImage && bytes[2] == 0xFF;
}

std::optional<ImageHeader> ImageHeader::ReadPng(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!IsPng(bytes)) {
        error = "not a PNG file";
        return std::nullopt;
    }
    ImageHeader header;
    for (std::size_t chunk = std::size(kPngSignature); chunk < bytes.size();) {
        const std::size_t left = bytes.size() - chunk;
        // Checked before the length is read, and it also keeps `left - kPngChunkFraming` below
        // from wrapping around.
        if (left < kPngChunkFraming) {
            error = "the PNG file ends inside the chunk at byte " + std::to_string(chunk);
            return std::nullopt;
        }
        const std::uint32_t length = BigEndian32(bytes, chunk);
        if (length > kPngMaxChunkLength || length > left - kPngChunkFraming) {
            error = "the chunk at byte " + std::to_string(chunk) + " of the PNG file declares " + std::to_string(length) +
                    " bytes; " + std::to_string(left - kPngChunkFraming) + " follow";
            return std::nullopt;
        }
        // True only for the first chunk, at byte 8. With the length fixed at 13, the width at byte
        // 16 and the height at byte 20 are known to be present.
        if (chunk == std::size(kPngSignature)) {
            if (!IsPngChunk(bytes, chunk, "IHDR") || length != kPngHeaderLength) {
                error = "the PNG file does not start with its IHDR header";
                return std::nullopt;
            }
            header.width = BigEndian32(bytes, chunk + 8);
            header.height = BigEndian32(bytes, chunk + 12);
        }
        if (IsPngChunk(bytes, chunk, "IEND")) return header;
        // An IHDR at byte 8 leads to 8 + 12 + 13 = 33. The length check keeps the sum within the
        // file size, so a file without IEND leaves the loop exactly at its end.
        chunk += kPngChunkFraming + length;
    }
    error = "the PNG file ends before its IEND chunk";
    return std::nullopt;
}

std::optional<ImageHeader> ImageHeader::ReadJpeg(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!IsJpeg(bytes)) {
        error = "not a JPEG file";
        return std::nullopt;
    }
    // Byte 2 is the 0xFF that IsJpeg has checked, the start of the first marker after the start of
    // image.
    std::size_t at = 2;
    while (true) {
        if (at >= bytes.size() || bytes[at] != 0xFF) {
            error = "the JPEG file has no marker at byte " + std::to_string(at);
            return std::nullopt;
        }
        while (at < bytes.size() && bytes[at] == 0xFF) ++at;  // fill bytes may pad a marker
        if (at >= bytes.size()) break;
        const std::uint8_t marker = bytes[at++];
        if (JpegMarkerStandsAlone(marker)) continue;
        if (marker == kJpegStartOfScan || marker == kJpegEndOfImage || marker == kJpegStartOfImage) break;
        // The length counts its own two bytes, so a value below 2 is invalid; 0 would keep the
        // walk from advancing past the length field.
        if (bytes.size() - at < 2 || BigEndian16(bytes, at) < 2 || BigEndian16(bytes, at) > bytes.size() - at) {
            error = "the JPEG segment at byte " + std::to_string(at - 2) + " runs past the end of the file";
            return std::nullopt;
        }
        const std::uint32_t length = BigEndian16(bytes, at);
        // A frame header: its length, the sample precision, the height and the width.
        if (IsJpegFrameHeader(marker)) {
            // Seven bytes cover the length (2), precision (1), height (2) and width (2). The
            // height comes first in the file, hence `at + 5` for the width.
            if (length < 7) break;
            return ImageHeader{BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 3)};
        }
        at += length;
    }
    error = "the JPEG file has no frame header before its image data";
    return std::nullopt;
}

}  // namespace Engine::Detail
