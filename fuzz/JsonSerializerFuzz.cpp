#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonError.h"
#include "engine/json/JsonSerializer.h"
#include "engine/json/JsonTypes.h"

namespace {

using namespace Engine::Text;

struct Item {
    int Count = 0;
    float Weight = 0;
    std::string Name;
    std::optional<double> Price;
    static void DescribeJson(JsonRecord<Item>& r) {
        r.Member("Count", &Item::Count).Member("Weight", &Item::Weight).Member("Name", &Item::Name).Member("Price", &Item::Price);
    }
};
struct Base {
    virtual ~Base() = default;
    std::vector<std::uint8_t> Bytes;
    static void DescribeJson(JsonRecord<Base>& r) { r.Member("Bytes", &Base::Bytes); }
};
struct Derived : Base {
    std::map<std::string, long long> Scores;
    static void DescribeJson(JsonRecord<Derived>& r) { r.Base<Base>().Member("Scores", &Derived::Scores); }
};
struct Document {
    bool Flag = false;
    unsigned Id = 0;
    DateTime When{};
    JsonNode Params;
    std::vector<Item> Items;
    std::map<long long, std::string> Tokens;
    std::unique_ptr<Base> Thing;
    std::vector<std::shared_ptr<Base>> Things;
    static void DescribeJson(JsonRecord<Document>& r) {
        r.Member("Flag", &Document::Flag).Member("Id", &Document::Id).Member("When", &Document::When)
         .Member("Params", &Document::Params).Member("Items", &Document::Items).Member("Tokens", &Document::Tokens)
         .Member("Thing", &Document::Thing).Member("Things", &Document::Things);
    }
};

}  // namespace

// Reads the input strictly and leniently as a record of every kind of member, and writes and
// reads back what the lenient read made. Damaged input must end in a JsonError or an empty
// lenient read, never in a crash or another exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        JsonTypes::Register<Derived, Base>("Fuzz.Derived");
        return true;
    }();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        JsonSerializer::Deserialize<Document>(text);
    } catch (const JsonError&) {
    }
    if (const auto lenient = JsonSerializer::DeserializeLenient<Document>(text)) {
        JsonSerializer::Deserialize<Document>(JsonSerializer::Serialize(*lenient));
    }
    return 0;
}
