// The record serializer against hand-written nlohmann conversions of the same records (the peer):
// a batch of 200 analytics-like events written and read. Compare the per-iteration times of the
// *_Serializer and *_HandWritten pairs; the serializer pays for member lookup by name (exact, then
// without case) and for the type-erased member table.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/common/PairedRun.h"
#include "engine/json/JsonSerializer.h"

namespace {

using Engine::Text::JsonNode;
using Engine::Text::JsonRecord;
using Engine::Text::JsonSerializer;

struct Event {
    std::string Name;
    long long Time = 0;
    int Index = 0;
    std::map<std::string, std::string> Properties;
    // The names here must match the keys in HandWrite and HandRead. A field added to Event has to
    // be added in all three, or the two sides no longer do the same work.
    static void DescribeJson(JsonRecord<Event>& r) {
        r.Member("Name", &Event::Name).Member("Time", &Event::Time).Member("Index", &Event::Index).Member("Properties", &Event::Properties);
    }
};

// The content depends only on the index, so every run handles the same data: event 23 is
// level_completed_2, with Time 1714566623 and session "2".
std::vector<Event> MakeBatch() {
    std::vector<Event> batch;
    for (int i = 0; i < 200; ++i) {
        batch.push_back(Event{"level_completed_" + std::to_string(i % 7), 1714566600 + i, i,
                              {{"scene", "Dog"}, {"locale", "en"}, {"device", "Pixel 7"}, {"session", std::to_string(i / 10)}}});
    }
    return batch;
}

JsonNode HandWrite(const std::vector<Event>& batch) {
    JsonNode array = JsonNode::array();
    for (const Event& e : batch) {
        // Starts as an explicit object so that an event without properties is written as {} and
        // not null; the array above likewise gives [] for an empty batch.
        JsonNode properties = JsonNode::object();
        for (const auto& [k, v] : e.Properties) properties[k] = v;
        array.push_back(JsonNode{{"Name", e.Name}, {"Time", e.Time}, {"Index", e.Index}, {"Properties", std::move(properties)}});
    }
    return array;
}

// Accepts exact names only: at() throws when a key is missing, and get() throws when a value has
// an incompatible type.
std::vector<Event> HandRead(const JsonNode& array) {
    std::vector<Event> batch;
    batch.reserve(array.size());
    for (const JsonNode& node : array) {
        Event e;
        e.Name = node.at("Name").get<std::string>();
        e.Time = node.at("Time").get<long long>();
        e.Index = node.at("Index").get<int>();
        const JsonNode& properties = node.at("Properties");
        for (auto it = properties.begin(); it != properties.end(); ++it) e.Properties.emplace(it.key(), it->get<std::string>());
        batch.push_back(std::move(e));
    }
    return batch;
}

void Write_Serializer(benchmark::State& state) {
    const auto batch = MakeBatch();
    for (auto _ : state) benchmark::DoNotOptimize(JsonSerializer::Serialize(batch));
}

void Write_HandWritten(benchmark::State& state) {
    const auto batch = MakeBatch();
    // dump() is timed too, so that both writers end with finished text.
    for (auto _ : state) benchmark::DoNotOptimize(HandWrite(batch).dump());
}

void Read_Serializer(benchmark::State& state) {
    const std::string text = JsonSerializer::Serialize(MakeBatch());
    for (auto _ : state) benchmark::DoNotOptimize(JsonSerializer::Deserialize<std::vector<Event>>(text));
}

void Read_HandWritten(benchmark::State& state) {
    // Both readers get text made by the serializer, so HandRead depends on the names given in
    // DescribeJson. Parsing that text is inside the timed loop on both sides.
    const std::string text = JsonSerializer::Serialize(MakeBatch());
    for (auto _ : state) benchmark::DoNotOptimize(HandRead(JsonNode::parse(text)));
}

BENCHMARK(Write_Serializer);
BENCHMARK(Write_HandWritten);
BENCHMARK(Read_Serializer);
BENCHMARK(Read_HandWritten);

}  // namespace

// Each pair names the serializer first and its peer second. The strings repeat the registered
// function names, so a renamed benchmark must be renamed here as well.
int main(int argc, char** argv) { return Bench::RunPaired(argc, argv, {{"Write_Serializer", "Write_HandWritten"}, {"Read_Serializer", "Read_HandWritten"}}); }
