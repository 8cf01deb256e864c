#include "fuzz/FuzzSupport.h"
#include "utils/encoding/BOR.h"

using namespace Utils::Encoding;

// Decodes, and re-encodes and decodes what came out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunCodecStep([&] { BOR::Decode(BOR::Encode(BOR::Decode(FuzzBytes(data, size)))); });
    return 0;
}
