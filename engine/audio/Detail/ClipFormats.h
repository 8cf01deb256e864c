#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine::Audio::Detail {

enum class ClipFormat { Wav, Ogg };

// What a sound file holds, read from its headers without decoding it.
struct ClipFormatInfo {
    ClipFormat format = ClipFormat::Wav;
    int channels = 0;
    int frequency = 0;          // samples per second
    std::uint64_t samples = 0;  // per channel
};

// Sample rates and length a clip may have: the mixer decodes and resamples a clip whole, so these
// bound the memory one clip can take (a 10 KB file at 2 Hz became 2 GB).
inline constexpr int kMinFrequency = 1000;
inline constexpr int kMaxFrequency = 192000;
inline constexpr std::uint64_t kMaxSeconds = 600;

// Reads the headers of a RIFF WAVE (PCM or float) or an Ogg Vorbis file. Every length is checked
// against the bytes there are, the sample rate and the length against the bounds above; returns
// false with `error` set for anything else or damaged data.
bool ReadClipFormat(std::span<const std::uint8_t> bytes, ClipFormatInfo& out, std::string& error);

// A 16-bit PCM WAVE file of the given interleaved samples (generated sounds and test fixtures).
std::vector<std::uint8_t> EncodeWav16(std::span<const std::int16_t> interleaved, int channels, int frequency);

}  // namespace Engine::Audio::Detail
