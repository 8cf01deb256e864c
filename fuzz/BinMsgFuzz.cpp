/*
 * Feeds arbitrary bytes to the BinMsg decoder together with a small fixed set of record types, so
 * that input can also reach named records.
 */
#include "fuzz/FuzzSupport.h"
#include "utils/encoding/BinMsg.h"
#include "utils/encoding/RecordType.h"
#include "utils/encoding/RecordTypeRegistry.h"

using namespace Utils::Encoding;

namespace {
const RecordTypeRegistry& Records() {
    // Built once and shared by all inputs; being static, it outlives the decodes that receive its
    // address.
    static const RecordTypeRegistry registry = [] {
        RecordTypeRegistry r;
        r.Register(RecordType(u"A", u"T", {{u"x", {}}, {u"y", std::int32_t(0)}}));
        r.Register(RecordType(u"Clinic", u"Clinic.Pet", {{u"name", {}}, {u"friend", {}}}));
        return r;
    }();
    return registry;
}
}  // namespace

// Decodes, and re-encodes and decodes what came out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunCodecStep([&] {
        DynamicValue value = BinMsg::Decode(FuzzBytes(data, size), &Records());
        // The result is dropped, not compared with the first value.
        BinMsg::Decode(BinMsg::Encode(value), &Records());
    });
    return 0;
}
