/*
 * Exercises the property list codec in two independent ways, as a whole-tree round trip and as
 * single lookups through a reader. Values read are discarded.
 */
#include "fuzz/FuzzSupport.h"
#include "utils/encoding/Plist.h"

using namespace Utils::Encoding;

// Decodes the whole tree, re-encodes it, and walks the root dictionary with the lazy lookups.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RunCodecStep([&] { Plist::Decode(Plist::Encode(Plist::Decode(FuzzBytes(data, size)))); });
    if (size < 32) return 0;
    // A step of its own, so a codec error in the round trip above does not keep the lookups from
    // running.
    RunCodecStep([&] {
        Plist reader(FuzzBytes(data, size));
        if (auto items = reader.GetArray()) {
            // The inner step catches an item's codec error, so the loop goes on to the next item.
            for (std::int64_t item : *items) RunCodecStep([&] { reader.GetString(item); });
        }
        auto dict = reader.GetDict();
        if (!dict) return;
        for (const Plist::KeyValue& pair : *dict) {
            // One step per pair: the first lookup that throws a codec error skips the remaining
            // ones for this pair, and the next pair still runs.
            RunCodecStep([&] {
                reader.GetString(pair.key, *dict);
                reader.GetInt(pair.key, *dict);
                reader.GetNumber(pair.key, *dict);
                reader.GetBool(pair.key, *dict);
                reader.GetDate(pair.key, *dict);
                reader.GetData(pair.key, *dict);
                reader.GetArray(pair.key, *dict);
                // The nested table is read only when the value was found to be a dictionary.
                if (auto inner = reader.GetDict(pair.key, *dict)) reader.GetHashtable(pair.value);
            });
        }
    });
    return 0;
}
