#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/ContentError.h"
#include "engine/playthrough/Playthrough.h"

// Reads a playthrough file: damaged input must end in a content error, never in a crash or another
// exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Engine::Playthroughs::Playthrough::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                 "playthroughs/fuzz.json");
    } catch (const Engine::ContentError&) {
    }
    return 0;
}
