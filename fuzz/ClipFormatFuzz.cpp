#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/Detail/ClipFormats.h"

// Reads a sound file's header: damaged input must end in a refusal, never in a crash or an
// out-of-bounds read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Audio::Detail::ClipFormatInfo info;
    std::string error;
    Engine::Audio::Detail::ReadClipFormat(std::span<const std::uint8_t>(data, size), info, error);
    return 0;
}
