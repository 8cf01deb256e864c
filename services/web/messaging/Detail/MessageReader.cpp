/*
 * Turns the address of a page message into a record and reads typed values out of its payload.
 * DecodeMessage cuts out the Base64 piece, decodes it, repairs the UTF-8, parses the JSON and
 * checks the record's shape, giving an outcome where it stops. The First… readers and ReadKeyValue
 * then work on the payload, mostly through TextForm, so a value sent plainly and the same value
 * sent as a string read alike. Everything here is stateless, and a payload of the wrong shape
 * gives nullopt.
 */
#include "services/web/messaging/Detail/MessageReader.h"

#include <cstdint>
#include <limits>

#include "engine/crypto/Base64.h"
#include "engine/json/JsonSerializer.h"

namespace External::WV::Messaging::Detail {
namespace {

using Engine::Text::JsonNode;

constexpr std::string_view kSeparator = "?data=";

// `bytes` as UTF-8 text, each byte that starts no valid sequence replaced by U+FFFD.
std::string ToValidUtf8(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string text;
    // This is only a first guess at the size: a replacement takes three bytes for one bad byte, so
    // the text can outgrow it.
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        // Length 0 marks a byte that cannot start a sequence: a stray continuation byte (0x80 to
        // 0xBF) or anything from 0xF8 up.
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            length = 1, code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07;
        }
        // The bounds test comes before any following byte is read, so a sequence cut off at the
        // end is replaced without reading past it.
        bool valid = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            // Each following byte adds six bits. For E2 80 A8 the code goes 0x2, 0x80, 0x2028.
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // The minimum is looked up by length: C0 80 decodes to 0, below the 0x80 needed for two
        // bytes, so it is refused as overlong.
        valid = valid && code >= kMinimum[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (valid) {
            text.append(reinterpret_cast<const char*>(&bytes[i]), length);
            i += length;
        } else {
            text += kReplacement;
            // Only the one byte is skipped, so a good character right after it survives: E2 41
            // becomes U+FFFD and then "A".
            ++i;
        }
    }
    return text;
}

// A text member: nullopt when absent or null; false when present but not a string.
bool ReadText(const JsonNode& object, std::string_view name, std::optional<std::string>& out) {
    const JsonNode* member = Engine::Text::FindMember(object, name);
    // The output is left untouched here, so the caller's optional stays empty.
    if (member == nullptr || member->is_null()) return true;
    if (!member->is_string()) return false;
    out = member->get<std::string>();
    return true;
}

std::optional<int> AsInt(const JsonNode& node) {
    if (node.is_number_integer()) {
        const auto value = node.get<std::int64_t>();
        // The range is checked at 64 bits before narrowing: 2147483647 passes and 2147483648 gives
        // nullopt instead of wrapping.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    return std::nullopt;
}

// The first member's text form read as JSON.
std::optional<JsonNode> FirstAsJson(const JsonNode& payload) {
    if (!payload.is_object() || payload.empty()) return std::nullopt;
    // Going through the text form makes true and "true" read the same, while a string such as
    // "hello" is not JSON and gives nullopt.
    return Engine::Text::JsonSerializer::TryParse(TextForm(payload.begin().value()));
}

}  // namespace

DecodedMessage DecodeMessage(std::string_view url) {
    DecodedMessage decoded;
    const std::size_t start = url.find(kSeparator);
    // The outcome still has its default, NoData.
    if (start == std::string_view::npos) return decoded;
    std::string_view piece = url.substr(start + kSeparator.size());
    // Without a second separator find gives npos and the whole rest is kept. From
    // "x?data=e30=?data=zz" the piece is "e30=", which decodes to {}.
    piece = piece.substr(0, piece.find(kSeparator));
    decoded.pieceLength = piece.size();
    // From here on a plain return means BadData, with the piece's length already recorded; only
    // the null and message cases change the outcome.
    decoded.outcome = DecodedMessage::Outcome::BadData;

    const std::optional<std::vector<std::uint8_t>> bytes = Engine::Crypto::Base64::Decode(piece);
    if (!bytes) return decoded;
    const std::optional<JsonNode> json = Engine::Text::JsonSerializer::TryParse(ToValidUtf8(*bytes));
    if (!json) return decoded;
    // Null has to be told apart before the object test, which would otherwise report it as
    // BadData.
    if (json->is_null()) {
        decoded.outcome = DecodedMessage::Outcome::Null;
        return decoded;
    }
    if (!json->is_object()) return decoded;
    std::optional<std::string> eventName, instance, reqId;
    if (!ReadText(*json, "eventName", eventName) || !ReadText(*json, "instance", instance) ||
        !ReadText(*json, "reqId", reqId)) {
        return decoded;
    }
    const JsonNode* payload = Engine::Text::FindMember(*json, "payload");
    // A missing payload and an explicit null are both accepted and end up as a null payload; an
    // array, text or number is refused.
    if (payload != nullptr && !payload->is_object() && !payload->is_null()) return decoded;
    decoded.message = WebViewMessage(std::move(eventName), std::move(instance), std::move(reqId),
                                     payload != nullptr ? *payload : JsonNode(nullptr));
    decoded.outcome = DecodedMessage::Outcome::Message;
    return decoded;
}

std::string TextForm(const JsonNode& value) {
    // A string is returned without its JSON quotes, whereas dump would add them and escape its
    // contents.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

std::optional<std::string> FirstText(const JsonNode& payload) {
    if (!payload.is_object()) return std::nullopt;
    // An empty object is still a valid payload here, so it gives empty text and not nullopt.
    if (payload.empty()) return std::string();
    return TextForm(payload.begin().value());
}

std::optional<bool> FirstBool(const JsonNode& payload) {
    const std::optional<JsonNode> value = FirstAsJson(payload);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<int> FirstInt(const JsonNode& payload) {
    const std::optional<JsonNode> value = FirstAsJson(payload);
    if (!value) return std::nullopt;
    return AsInt(*value);
}

std::optional<std::vector<std::string>> FirstTextArray(const JsonNode& payload) {
    const std::optional<JsonNode> value = FirstAsJson(payload);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const JsonNode& item : *value) {
        // One wrong item rejects the whole array, so callers never get a partial list: ["a", 1]
        // gives nullopt, not "a" alone.
        if (!item.is_string()) return std::nullopt;
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::optional<std::vector<int>> FirstIntArray(const JsonNode& payload) {
    const std::optional<JsonNode> value = FirstAsJson(payload);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<int> numbers;
    for (const JsonNode& item : *value) {
        const std::optional<int> number = AsInt(item);
        // As with texts, a single bad number drops the lot: [1, 2.5] gives nullopt.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<KeyValue> ReadKeyValue(const JsonNode& payload) {
    if (!payload.is_object()) return std::nullopt;
    const JsonNode* key = Engine::Text::FindMember(payload, "key");
    if (key == nullptr || key->is_null()) return std::nullopt;
    // The key need not be a string: the number 5 becomes "5".
    KeyValue body{TextForm(*key), std::nullopt};
    const JsonNode* value = Engine::Text::FindMember(payload, "value");
    // An empty string is kept as a present value, distinct from a value that was never sent.
    if (value != nullptr && !value->is_null()) body.value = TextForm(*value);
    return body;
}

}  // namespace External::WV::Messaging::Detail
