#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonContext.h"
#include "services/web/WebViewMessage.h"

namespace External::WV::Messaging::Detail {

// A page message's address read into its record: the piece after the first "?data=" (up to the
// next one), standard Base64 of UTF-8 JSON (bad sequences replaced), members matched exactly
// or else without regard to case.
struct DecodedMessage {
    enum class Outcome {
        Message,  // `message` holds the record
        NoData,   // the address has no "?data="
        BadData,  // the piece is not Base64 of a JSON object of the record's shape
        Null,     // the JSON is the literal null
    };
    Outcome outcome = Outcome::NoData;
    WebViewMessage message;
    std::size_t pieceLength = 0;
};

DecodedMessage DecodeMessage(std::string_view url);

// The text form of a value: a string's characters, the empty text for null, else its JSON text.
std::string TextForm(const Engine::Text::JsonNode& value);

// The payload's first member, in document order: nullopt when the payload is not an object;
// the empty text (for FirstText) or nullopt (for the typed forms) when it has no member.
// A typed value reads from JSON of its type or from a string holding that JSON; integers have
// no fraction or exponent and fit 32 bits.
std::optional<std::string> FirstText(const Engine::Text::JsonNode& payload);
std::optional<bool> FirstBool(const Engine::Text::JsonNode& payload);
std::optional<int> FirstInt(const Engine::Text::JsonNode& payload);
std::optional<std::vector<std::string>> FirstTextArray(const Engine::Text::JsonNode& payload);
std::optional<std::vector<int>> FirstIntArray(const Engine::Text::JsonNode& payload);

// The key-value body: nullopt without an object or a "key"; an absent or null "value" is absent.
struct KeyValue {
    std::string key;
    std::optional<std::string> value;
};
std::optional<KeyValue> ReadKeyValue(const Engine::Text::JsonNode& payload);

}  // namespace External::WV::Messaging::Detail
