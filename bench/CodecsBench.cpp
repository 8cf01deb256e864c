// Encode and decode of the same documents by our codecs and by peers, with the ratio of our time
// to each peer's: BinMsg and BOR against nlohmann's MessagePack, CBOR against libcbor and
// nlohmann's CBOR, binary property lists against libplist. CBOR is measured twice: with its
// string back-references, and as standard bytes without them ("CBOR-plain"), which is what
// libcbor writes, so that pair compares the same output.
//   bench_codecs --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <cbor.h>
#include <plist/plist.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/common/PairedRun.h"
#include "utils/encoding/BOR.h"
#include "utils/encoding/BinMsg.h"
#include "utils/encoding/CBOR.h"
#include "utils/encoding/Plist.h"

namespace {

using namespace Utils::Encoding;
using Bytes = std::vector<std::uint8_t>;

// Deterministic pseudo-random numbers, so every run measures the same documents.
struct Random {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Keeps the top 31 bits, since the low bits of this kind of generator repeat after short
        // periods. The result is below 2^31, so casting it to a signed 32-bit integer never makes
        // it negative.
        return std::uint32_t(state >> 33);
    }
    std::string Word() {
        static const char* words[] = {"dog", "cat", "rabbit", "vet", "bandage", "carrot", "bone", "paw", "tail",
            "whisker", "kitten", "puppy", "clinic", "brush", "bath", "sticker", "balloon", "medicine", "spoon", "hug"};
        // The modulus must equal the number of words in the table.
        return words[Next() % 20];
    }
    // Adds whole words until the length is reached, so the text can run past it. The longest piece
    // is an eight-letter word, three digits and a space, so Sentence(40) gives 40 to 51
    // characters.
    std::string Sentence(std::size_t length) {
        std::string text;
        while (text.size() < length) text += Word() + (Next() % 5 == 0 ? std::to_string(Next() % 1000) : "") + ' ';
        return text;
    }
};

// A small settings map with 25 entries of each kind: integers, booleans, doubles and short texts.
// The doubles are eighths from 0 to 124.875, which binary floating point holds exactly.
DynamicValue Prefs100() {
    Random random;
    DynamicMap map;
    for (int i = 0; i < 100; ++i) {
        std::string key = "setting_" + std::to_string(i);
        DynamicValue value;
        switch (i % 4) {
            case 0: value = std::int32_t(random.Next() % 100000); break;
            case 1: value = random.Next() % 2 == 0; break;
            case 2: value = double(random.Next() % 1000) / 8; break;
            default: value = DynamicValue::FromUtf8(random.Word() + "-" + std::to_string(i)); break;
        }
        map.Append(DynamicValue::FromUtf8(key), std::move(value));
    }
    return map;
}

// A long list of small items, 2000 of each of five kinds, so the cost per item outweighs that of
// copying text.
DynamicValue Mixed10k() {
    Random random;
    DynamicList items;
    for (int i = 0; i < 10000; ++i) {
        switch (i % 5) {
            // Shifting by 0 to 30 bits spreads the integers over all magnitudes, so the encoders
            // meet their short forms as well as the full width. A shift by 30 leaves just 0 or 1.
            case 0: items.emplace_back(std::int32_t(random.Next()) >> (random.Next() % 31)); break;
            case 1: items.emplace_back(double(random.Next()) / 1024); break;
            case 2: items.push_back(DynamicValue::FromUtf8(random.Word())); break;
            case 3: items.emplace_back(random.Next() % 2 == 0); break;
            default: items.emplace_back(DynamicMap{{u"id", std::int32_t(i)}, {u"name", DynamicValue::FromUtf8(random.Word())}}); break;
        }
    }
    return items;
}

// A list of text records. The keys, the tags and the 200 possible authors recur throughout, which
// gives string back-references something to refer to.
DynamicValue Strings1MB() {
    Random random;
    DynamicList records;
    std::size_t bytes = 0;
    while (bytes < 1000000) {
        std::string title = random.Sentence(40), body = random.Sentence(160);
        std::string author = "author " + std::to_string(random.Next() % 200);
        // Tags and keys are not counted. A record adds 208 to 232 bytes here, so the loop makes
        // between 4311 and 4808 records and stops with the one that reaches a million.
        bytes += title.size() + body.size() + author.size();
        records.emplace_back(DynamicMap{{u"title", DynamicValue::FromUtf8(title)}, {u"author", DynamicValue::FromUtf8(author)},
            {u"tags", DynamicList{DynamicValue::FromUtf8(random.Word()), DynamicValue::FromUtf8(random.Word())}},
            {u"body", DynamicValue::FromUtf8(body)}});
    }
    return records;
}

// The same document in each peer's own tree.
nlohmann::json ToJson(const DynamicValue& value) {
    switch (value.kind()) {
        case ValueKind::Boolean: return value.As<bool>();
        case ValueKind::Int32: return value.As<std::int32_t>();
        case ValueKind::Float64: return value.As<double>();
        case ValueKind::Text: return value.ToUtf8();
        case ValueKind::List: {
            nlohmann::json array = nlohmann::json::array();
            for (const DynamicValue& item : value.As<DynamicList>()) array.push_back(ToJson(item));
            return array;
        }
        case ValueKind::Map: {
            nlohmann::json object = nlohmann::json::object();
            // nlohmann's default object is sorted by key, so the peer may write the entries in
            // another order than our codecs.
            for (const auto& [key, item] : value.As<DynamicMap>()) object[key.ToUtf8()] = ToJson(item);
            return object;
        }
        default: return nullptr;
    }
}

// Returns an item whose one reference belongs to the caller.
cbor_item_t* ToCbor(const DynamicValue& value) {
    switch (value.kind()) {
        case ValueKind::Boolean: return cbor_build_bool(value.As<bool>());
        case ValueKind::Int32: {
            std::int32_t v = value.As<std::int32_t>();
            // CBOR stores a negative integer n as the unsigned value -1 - n, so -5 is passed as 4.
            return v >= 0 ? cbor_build_uint32(std::uint32_t(v)) : cbor_build_negint32(std::uint32_t(-1 - std::int64_t(v)));
        }
        case ValueKind::Float64: return cbor_build_float4(float(value.As<double>()));
        case ValueKind::Text: return cbor_build_string(value.ToUtf8().c_str());
        case ValueKind::List: {
            const DynamicList& items = value.As<DynamicList>();
            // A definite array has a fixed capacity, so it must be created with the exact number
            // of items that are pushed.
            cbor_item_t* array = cbor_new_definite_array(items.size());
            // Pushing takes a reference of its own. cbor_move gives up the one ToCbor returned,
            // which leaves the array as sole owner; the map below does the same with keys and
            // values.
            for (const DynamicValue& item : items) cbor_array_push(array, cbor_move(ToCbor(item)));
            return array;
        }
        case ValueKind::Map: {
            const DynamicMap& map = value.As<DynamicMap>();
            cbor_item_t* result = cbor_new_definite_map(map.size());
            for (const auto& [key, item] : map) cbor_map_add(result, {cbor_move(ToCbor(key)), cbor_move(ToCbor(item))});
            return result;
        }
        default: return cbor_new_null();
    }
}

plist_t ToPlist(const DynamicValue& value) {
    switch (value.kind()) {
        case ValueKind::Boolean: return plist_new_bool(value.As<bool>());
        case ValueKind::Int32: return plist_new_uint(std::uint64_t(std::int64_t(value.As<std::int32_t>())));
        case ValueKind::Float64: return plist_new_real(value.As<double>());
        case ValueKind::Text: return plist_new_string(value.ToUtf8().c_str());
        case ValueKind::List: {
            plist_t array = plist_new_array();
            // The array takes ownership of the node, so it is not freed here; the same holds for
            // the dictionary's entries.
            for (const DynamicValue& item : value.As<DynamicList>()) plist_array_append_item(array, ToPlist(item));
            return array;
        }
        case ValueKind::Map: {
            plist_t dict = plist_new_dict();
            for (const auto& [key, item] : value.As<DynamicMap>()) plist_dict_set_item(dict, key.ToUtf8().c_str(), ToPlist(item));
            return dict;
        }
        // Property lists have no null, so an empty string takes its place.
        default: return plist_new_string("");
    }
}

// One document in every form the codecs need, converted beforehand so that no conversion is timed.
// The two library trees are plain pointers, and a copy of the struct shares them.
struct Document {
    std::string name;
    DynamicValue value;
    nlohmann::json json;
    cbor_item_t* cbor;
    plist_t plist;
};

// Built on the first call and kept for the life of the process. The registered benchmarks hold
// references to the elements, so the vector must not grow or be rebuilt afterwards.
std::vector<Document>& Documents() {
    static std::vector<Document> documents = [] {
        std::vector<Document> result;
        for (auto& [name, value] : std::vector<std::pair<std::string, DynamicValue>>{
                 {"prefs100", Prefs100()}, {"mixed10k", Mixed10k()}, {"strings1mb", Strings1MB()}})
            result.push_back({name, value, ToJson(value), ToCbor(value), ToPlist(value)});
        return result;
    }();
    return documents;
}

Bytes LibcborEncode(cbor_item_t* item) {
    unsigned char* buffer = nullptr;
    std::size_t size = 0;
    // The return value is the number of bytes written, while size receives the size of the buffer;
    // only the written part is copied.
    std::size_t length = cbor_serialize_alloc(item, &buffer, &size);
    Bytes bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

// The library allocates the buffer, and its contents are copied so that this codec returns Bytes
// like the others. That copy is part of the measured time, as it is for libcbor.
Bytes LibplistEncode(plist_t node) {
    char* buffer = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(node, &buffer, &length);
    Bytes bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

// One codec: how it encodes a document and how it decodes its own bytes.
struct Codec {
    std::string name;
    std::function<Bytes(const Document&)> encode;
    std::function<void(const Bytes&)> decode;
};

// Ours and the peers' stand in one list and are measured by the same loop. The names become parts
// of the benchmark names and must match those in Peers. Both CBOR entries share one decoder and
// differ in the flag given to the encoder.
std::vector<Codec> Codecs() {
    return {
        {"BinMsg", [](const Document& d) { return BinMsg::Encode(d.value); },
         [](const Bytes& b) { benchmark::DoNotOptimize(BinMsg::Decode(b)); }},
        {"BOR", [](const Document& d) { return BOR::Encode(d.value); },
         [](const Bytes& b) { benchmark::DoNotOptimize(BOR::Decode(b)); }},
        {"CBOR", [](const Document& d) { return CBOR::Encode(d.value, true); },
         [](const Bytes& b) { benchmark::DoNotOptimize(CBOR::Decode(b)); }},
        {"CBOR-plain", [](const Document& d) { return CBOR::Encode(d.value, false); },
         [](const Bytes& b) { benchmark::DoNotOptimize(CBOR::Decode(b)); }},
        {"Plist", [](const Document& d) { return Plist::Encode(d.value); },
         [](const Bytes& b) { benchmark::DoNotOptimize(Plist::Decode(b)); }},
        {"nlohmann-msgpack", [](const Document& d) { return nlohmann::json::to_msgpack(d.json); },
         [](const Bytes& b) { benchmark::DoNotOptimize(nlohmann::json::from_msgpack(b)); }},
        {"nlohmann-cbor", [](const Document& d) { return nlohmann::json::to_cbor(d.json); },
         [](const Bytes& b) { benchmark::DoNotOptimize(nlohmann::json::from_cbor(b)); }},
        {"libcbor", [](const Document& d) { return LibcborEncode(d.cbor); },
         [](const Bytes& b) {
             cbor_load_result result;
             cbor_item_t* item = cbor_load(b.data(), b.size(), &result);
             benchmark::DoNotOptimize(item);
             // Releasing the tree belongs to the timed work, just as the temporary results of the
             // other decoders are destroyed within their calls.
             cbor_decref(&item);
         }},
        {"libplist", [](const Document& d) { return LibplistEncode(d.plist); },
         [](const Bytes& b) {
             // Starts as null, so the pointer has a defined value even if parsing fails.
             plist_t node = nullptr;
             plist_from_bin(reinterpret_cast<const char*>(b.data()), std::uint32_t(b.size()), &node);
             benchmark::DoNotOptimize(node);
             plist_free(node);
         }},
    };
}

// Two codec names, spelled as in Codecs(), whose benchmarks are to be compared.
struct Peer {
    const char* ours;
    const char* peer;
};
// A codec may appear more than once: CBOR is set against two libraries, and the MessagePack peer
// serves both BinMsg and BOR.
const Peer Peers[] = {
    {"BinMsg", "nlohmann-msgpack"}, {"BOR", "nlohmann-msgpack"}, {"CBOR", "libcbor"}, {"CBOR-plain", "libcbor"},
    {"CBOR", "nlohmann-cbor"},      {"Plist", "libplist"},
};
constexpr double EncodeGoal = 1.5, DecodeGoal = 1.0;

}  // namespace

// Registers everything before anything is timed: 3 documents by 9 codecs by 2 operations give 54
// benchmarks, and 6 peers give 36 pairs.
int main(int argc, char** argv) {
    std::vector<Codec> codecs = Codecs();
    std::vector<Bench::Pair> pairs;
    for (const Document& document : Documents()) {
        for (const Codec& codec : codecs) {
            // Encoded once outside the timing, both to print the size and to give the decode
            // benchmark its input.
            Bytes bytes = codec.encode(document);
            std::printf("%-10s %-17s %9zu bytes\n", document.name.c_str(), codec.name.c_str(), bytes.size());
            benchmark::RegisterBenchmark((document.name + "/encode/" + codec.name).c_str(), [&document, codec](benchmark::State& state) {
                for (auto _ : state) benchmark::DoNotOptimize(codec.encode(document));
            });
            // The bytes are captured by copy because the local variable is gone when the benchmark
            // runs; the document above can be captured by reference because it lives in the static
            // vector.
            benchmark::RegisterBenchmark((document.name + "/decode/" + codec.name).c_str(), [bytes, codec](benchmark::State& state) {
                for (auto _ : state) codec.decode(bytes);
            });
        }
        for (const Peer& peer : Peers) {
            for (const char* operation : {"encode", "decode"}) {
                const std::string base = document.name + "/" + operation + "/";
                // The names must equal the registered ones, such as prefs100/encode/CBOR and
                // prefs100/encode/libcbor. The first letter of the operation selects the goal.
                pairs.push_back({base + peer.ours, base + peer.peer, operation[0] == 'e' ? EncodeGoal : DecodeGoal});
            }
        }
    }
    return Bench::RunPaired(argc, argv, pairs);
}
