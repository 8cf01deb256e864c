#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine::Audio {

// A sound: a WAV or Ogg Vorbis file kept encoded, with what its headers say. Backends decode the
// bytes when they first play it. Loaded by path (`Ref<AudioClip>` fields name a file) and shared.
class AudioClip : public Object {
public:
    // Loads the file; throws ContentError naming `path` for a file that is missing or not a sound.
    static std::unique_ptr<AudioClip> Load(const std::string& path, const std::filesystem::path& file);
    // A clip of the file bytes; null with `error` set when they are not a WAV or Ogg Vorbis sound.
    static std::unique_ptr<AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes, std::string& error);

    // Seconds.
    float length() const { return _frequency > 0 ? static_cast<float>(static_cast<double>(_samples) / _frequency) : 0.f; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Samples per channel.
    std::uint64_t samples() const { return _samples; }
    const std::vector<std::uint8_t>& bytes() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
    int _channels = 0;
    int _frequency = 0;
    std::uint64_t _samples = 0;
};

}  // namespace Engine::Audio
