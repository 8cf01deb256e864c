/*
 * Reads channels, sample rate and length from the headers of WAVE and Ogg Vorbis data, and writes
 * 16-bit WAVE files. ReadClipFormat picks a reader by the first four bytes and then applies the
 * limits common to both formats. Failures go through Fail, which sets the error and returns false;
 * `out` may be partly filled by then, so it has meaning only after true.
 */
#include "engine/audio/Detail/ClipFormats.h"

#include <cstring>

namespace Engine::Audio::Detail {
namespace {

// Built byte by byte, so neither the alignment of `p` nor the byte order of the machine matters:
// E8 03 00 00 gives 1000. The caller makes sure that four bytes are there.
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint64_t Le64(const std::uint8_t* p) { return Le32(p) | static_cast<std::uint64_t>(Le32(p + 4)) << 32; }

bool Fail(std::string& error, const char* text) {
    error = text;
    return false;
}

bool ReadWav(std::span<const std::uint8_t> bytes, ClipFormatInfo& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) return Fail(error, "not a WAVE file");
    std::uint16_t audioFormat = 0, blockAlign = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // `at` never passes the end of the data, so this unsigned subtraction cannot wrap around.
    while (bytes.size() - at >= 8) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = Le32(chunk + 4);
        // The size is compared with the bytes left and not added to `at` first, as a huge size
        // could overflow the sum.
        if (size > bytes.size() - at - 8) return Fail(error, "a WAVE chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return Fail(error, "the WAVE format chunk is too short");
            // Offsets count from the start of the chunk, whose tag and size take the first 8
            // bytes.
            audioFormat = Le16(chunk + 8);
            out.channels = Le16(chunk + 10);
            out.frequency = static_cast<int>(Le32(chunk + 12));
            blockAlign = Le16(chunk + 20);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "the WAVE data comes before its format");
            // In WAVE, 1 is integer PCM, 3 is floating point and 0xFFFE is the extensible format.
            if (audioFormat != 1 && audioFormat != 3 && audioFormat != 0xFFFE) return Fail(error, "the WAVE data is not PCM");
            // A zero block size would divide by zero below, and a rate too large for int shows up
            // here as negative.
            if (out.channels <= 0 || out.frequency <= 0 || blockAlign == 0) return Fail(error, "the WAVE format is empty");
            // A block holds one sample of each channel, so this counts per channel: 1000 bytes of
            // 16-bit mono make 500 samples.
            out.samples = size / blockAlign;
            out.format = ClipFormat::Wav;
            return true;
        }
        // A chunk of 5 bytes takes 8 + 5 + 1 = 14.
        const std::size_t next = at + 8 + size + (size & 1u);  // chunks are padded to even sizes
        if (next > bytes.size()) break;  // an odd last chunk may lack its padding byte
        at = next;
    }
    return Fail(error, "the WAVE file has no data");
}

// The granule position of the last Ogg page is the sample count of a Vorbis stream.
bool ReadOgg(std::span<const std::uint8_t> bytes, ClipFormatInfo& out, std::string& error) {
    constexpr std::size_t kPageHeader = 27;
    // Makes the read of the segment count at byte 26 valid. That count is also the length of the
    // table between the page header and the first packet.
    if (bytes.size() < kPageHeader + 1) return Fail(error, "the Ogg file is too short");
    const std::size_t segments = bytes[26];
    const std::size_t packet = kPageHeader + segments;
    // The first packet must be the Vorbis identification header: type 1, then "vorbis". The 16
    // bytes asked for reach to the end of the sample rate at offset 12.
    if (bytes.size() < packet + 16 || bytes[packet] != 1 || std::memcmp(bytes.data() + packet + 1, "vorbis", 6) != 0) {
        return Fail(error, "the Ogg file is not Vorbis");
    }
    out.channels = bytes[packet + 11];
    out.frequency = static_cast<int>(Le32(bytes.data() + packet + 12));
    if (out.channels <= 0 || out.frequency <= 0) return Fail(error, "the Vorbis header is empty");
    // Searches backwards for the last page. The first offset tried leaves room for a whole page
    // header, so reading the position stays in range, and testing before the decrement lets offset
    // 0 be tried too.
    for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
        if (std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
            const std::uint64_t granule = Le64(bytes.data() + at + 6);
            if (granule == ~std::uint64_t{0}) continue;  // a page without a finished packet
            out.samples = granule;
            out.format = ClipFormat::Ogg;
            return true;
        }
    }
    return Fail(error, "the Ogg file has no page with a position");
}

// Little-endian writes into a buffer sized up front; `at` moves past what was written.
void Put32(std::uint8_t*& at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) *at++ = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put16(std::uint8_t*& at, std::uint16_t v) {
    *at++ = static_cast<std::uint8_t>(v);
    *at++ = static_cast<std::uint8_t>(v >> 8);
}
// The array type takes just four-letter tags; the fifth element is the terminating null, which is
// not written.
void PutTag(std::uint8_t*& at, const char (&tag)[5]) {
    std::memcpy(at, tag, 4);
    at += 4;
}

}  // namespace

bool ReadClipFormat(std::span<const std::uint8_t> bytes, ClipFormatInfo& out, std::string& error) {
    out = ClipFormatInfo{};
    bool read = false;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        read = ReadWav(bytes, out, error);
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        read = ReadOgg(bytes, out, error);
    } else {
        return Fail(error, "not a WAVE or Ogg Vorbis file");
    }
    if (!read) return false;
    std::string reason;
    // Both readers refuse a rate of 0 or less, so the division by it is valid. Length is compared
    // in whole seconds: 600.5 s counts as 600 and passes.
    if (out.frequency < kMinFrequency || out.frequency > kMaxFrequency) {
        reason = "a sample rate of " + std::to_string(out.frequency) + " Hz is outside " + std::to_string(kMinFrequency) +
                 ".." + std::to_string(kMaxFrequency);
    } else if (out.samples / static_cast<std::uint64_t>(out.frequency) > kMaxSeconds) {
        reason = "a clip of " + std::to_string(out.samples / static_cast<std::uint64_t>(out.frequency)) +
                 " s is longer than " + std::to_string(kMaxSeconds) + " s";
    }
    return reason.empty() || Fail(error, reason.c_str());
}

std::vector<std::uint8_t> EncodeWav16(std::span<const std::int16_t> interleaved, int channels, int frequency) {
    constexpr std::size_t kHeaderSize = 44;
    const auto dataSize = static_cast<std::uint32_t>(interleaved.size() * 2);
    std::vector<std::uint8_t> out(kHeaderSize + dataSize);
    std::uint8_t* at = out.data();
    PutTag(at, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 bytes of header, plus the
    // data.
    Put32(at, 36 + dataSize);
    PutTag(at, "WAVE");
    PutTag(at, "fmt ");
    Put32(at, 16);
    Put16(at, 1);
    Put16(at, static_cast<std::uint16_t>(channels));
    Put32(at, static_cast<std::uint32_t>(frequency));
    // Bytes per second, then bytes per block: mono at 1000 Hz gives 2000 and 2.
    Put32(at, static_cast<std::uint32_t>(frequency * channels * 2));
    Put16(at, static_cast<std::uint16_t>(channels * 2));
    Put16(at, 16);
    PutTag(at, "data");
    Put32(at, dataSize);
    for (std::int16_t sample : interleaved) Put16(at, static_cast<std::uint16_t>(sample));
    return out;
}

}  // namespace Engine::Audio::Detail
