#include "fuzz/FuzzSupport.h"
#include "utils/encoding/CBOR.h"

using namespace Utils::Encoding;

// Decodes, and re-encodes (with and without back-references) and decodes what came out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunCodecStep([&] {
        DynamicValue value = CBOR::Decode(FuzzBytes(data, size));
        CBOR::Decode(CBOR::Encode(value, true));
        CBOR::Decode(CBOR::Encode(value, false));
    });
    return 0;
}
