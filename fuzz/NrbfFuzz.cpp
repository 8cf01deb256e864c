#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/prefs/Detail/NrbfDictionary.h"

using namespace Quen::SimpleIoC::AutoPrefs::Detail;

// Reads the stored preference dictionary, and writes and reads back what came out: damaged
// input must end in NrbfError, never in a crash or an out-of-bounds read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ReadNrbfDictionary(WriteNrbfDictionary(ReadNrbfDictionary(std::span<const std::uint8_t>(data, size))));
    } catch (const NrbfError&) {
    }
    return 0;
}
