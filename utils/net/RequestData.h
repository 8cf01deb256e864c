#pragma once

#include <cstdint>
#include <string>

#include "engine/json/JsonTraits.h"
#include "utils/extensions/HashtableExtensions.h"

namespace Utils {

// A JSON-RPC request envelope. Written by the JSON writer as {"JsonRpc":"2.0","Id":N,"Params":{...}}
// in this order; the id is the current Unix second at the moment it is read (two envelopes
// written within one second share it). Params values of kinds without a JSON form (vectors,
// colours, records ...) make the write fail with Engine::Text::JsonError.
class RequestData {
public:
    explicit RequestData(Extensions::Hashtable hashtable) : Params(std::move(hashtable)) {}

    const std::string& JsonRpc() const { return _jsonRpc; }
    std::int64_t Id() const;

    Extensions::Hashtable Params;

private:
    std::string _jsonRpc = "2.0";
};

}  // namespace Utils

namespace Engine::Text {

template <>
struct JsonTraits<Utils::RequestData> {
    static constexpr bool kNullable = false;
    // Envelopes are only written.
    static bool Read(const JsonNode& node, Utils::RequestData& out, JsonReadContext& context);
    static JsonNode Write(const Utils::RequestData& value);
};

}  // namespace Engine::Text
