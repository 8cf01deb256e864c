/*
 * Feeds AudioClip::FromBytes small sounds built in memory and checks the header values or the
 * reason for a refusal. WAV input comes from the project's own encoder and is then patched at
 * fixed byte offsets; Ogg input is put together by hand, page by page. Both tests run a table of
 * named cases, so a new format quirk needs only a new row. The offsets depend on the exact layout
 * the builders write, so a change there must be carried into the patches.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/Detail/ClipFormats.h"

namespace Engine::Audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The frame count is cut to a whole number before it is multiplied by the channels, so each frame
// is complete: 0.5 s of mono at 8000 Hz gives 4000 samples.
Bytes Silence(double seconds, int channels, int frequency) {
    const auto count = static_cast<std::size_t>(seconds * frequency) * static_cast<std::size_t>(channels);
    return Detail::EncodeWav16(std::vector<std::int16_t>(count, 0), channels, frequency);
}

void Put(Bytes& out, const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), p, p + size);
}

// One Ogg page (no checksum: headers are all that is read).
void OggPage(Bytes& out, std::uint64_t granule, const Bytes& packet) {
    Put(out, "OggS", 4);
    out.push_back(0);
    out.push_back(0);
    // Written lowest byte first, whatever the byte order of the machine.
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
    out.insert(out.end(), 12, 0);  // serial, sequence, checksum
    out.push_back(1);
    // The size goes into a single byte, so packets must stay below 255 bytes; those built here
    // have 30 and 20.
    out.push_back(static_cast<std::uint8_t>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
}

// The identification packet is 30 bytes long and starts at offset 28, behind the first page's
// header. The middle page carries half the samples, so a reader that stopped there would report
// half the length.
Bytes VorbisFile(int channels, std::uint32_t frequency, std::uint64_t samples) {
    Bytes id = {1};
    Put(id, "vorbis", 6);
    id.insert(id.end(), 4, 0);  // version
    id.push_back(static_cast<std::uint8_t>(channels));
    for (int i = 0; i < 4; ++i) id.push_back(static_cast<std::uint8_t>(frequency >> (8 * i)));
    id.insert(id.end(), 14, 0);
    Bytes file;
    OggPage(file, 0, id);
    OggPage(file, samples / 2, Bytes(20, 0));
    OggPage(file, samples, Bytes(20, 0));
    return file;
}

TEST(AudioClip, HeadersGiveChannelsFrequencyAndLength) {
    // 0.25 s at 8000 Hz is 2000 samples in 4000 bytes. Read as 4-byte frames that makes 1000
    // frames, or 0.125 s, so the length must follow the block align.
    Bytes floatWav = Silence(0.25, 1, 8000);
    floatWav[20] = 3;  // format tag: IEEE float
    floatWav[32] = 4;  // block align of 32-bit mono
    Bytes padded = Silence(0.5, 1, 1000);
    const Bytes junk = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the data chunk starts. The inserted chunk states 3 bytes but takes 4 with
    // its padding, and a reader that ignored the padding would miss the data chunk.
    padded.insert(padded.begin() + 36, junk.begin(), junk.end());  // an odd chunk before the data
    struct Case {
        const char* name;
        Bytes bytes;
        int channels;
        int frequency;
        float length;
    } cases[] = {
        {"mono wav", Silence(0.5, 1, 8000), 1, 8000, 0.5f},
        {"stereo wav", Silence(1.0, 2, 44100), 2, 44100, 1.f},
        {"float wav", floatWav, 1, 8000, 0.125f},  // 4-byte frames over the 2-byte data
        {"padded chunks", padded, 1, 1000, 0.5f},
        {"ogg vorbis", VorbisFile(2, 22050, 44100), 2, 22050, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = AudioClip::FromBytes("clip", c.bytes, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.frequency);
        EXPECT_FLOAT_EQ(clip->length(), c.length);
    }
}

TEST(AudioClip, DamagedFilesAreRefusedWithAReason) {
    Bytes truncated = Silence(0.5, 1, 1000);
    // The data chunk still states 1000 bytes, but only 990 are left.
    truncated.resize(truncated.size() - 10);
    Bytes dataFirst = Silence(0.1, 1, 1000);
    std::memcpy(dataFirst.data() + 12, "xxxx", 4);  // the format chunk gets another name
    Bytes notVorbis = VorbisFile(1, 8000, 8000);
    // Offset 28 holds the packet type and 29 the "v" of "vorbis", so one changed byte hides the
    // codec.
    notVorbis[29] = 'X';
    // A zero rate is expected to be reported as empty, not as out of range, so that check has to
    // come first.
    Bytes noFrequency = VorbisFile(1, 0, 8000);
    Bytes cut = VorbisFile(1, 8000, 8000);
    // Leaves the 28-byte page header and two bytes of the packet.
    cut.resize(30);
    // A last chunk of odd size without its padding byte: the next chunk would start past the end.
    Bytes oddLastChunk = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'j', 'u', 'n', 'k', 3, 0, 0, 0, 1, 2, 3};
    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a WAVE or Ogg"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a WAVE or Ogg"},
        {"riff without wave", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a WAVE"},
        {"data past the end", truncated, "past the end"},
        {"data without format", dataFirst, "before its format"},
        {"ogg of another codec", notVorbis, "not Vorbis"},
        {"ogg without rate", noFrequency, "empty"},
        {"ogg header cut", cut, "not Vorbis"},
        {"odd last chunk", oddLastChunk, "no data"},
        {"a rate the mixer would blow up", Silence(0.1, 1, 999), "a sample rate of 999 Hz is outside 1000..192000"},
        {"a rate beyond any device", VorbisFile(1, 384000, 8000), "a sample rate of 384000 Hz is outside"},
        {"an ogg claiming an hour", VorbisFile(2, 44100, 44100ull * 3600), "a clip of 3600 s is longer than 600 s"},
    };
    // Only part of each message is compared, so the text around the reason may change freely.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(AudioClip::FromBytes("clip", c.bytes, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Engine::Audio
