#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/Base64.h"
#include "services/web/messaging/Detail/MessageReader.h"

using namespace External::WV::Messaging::Detail;

// Reads a page message as the messaging service does: the bytes as the message's JSON (sent
// Base64-encoded, as a page does) and as the raw address; every payload reading is tried. Any
// bytes must give a record or an outcome, never a crash or an exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DecodeMessage(bytes);
    const DecodedMessage decoded = DecodeMessage("curova://message?data=" + Engine::Crypto::Base64::Encode(bytes));
    if (decoded.outcome == DecodedMessage::Outcome::Message) {
        const Engine::Text::JsonNode& payload = decoded.message.payload();
        FirstText(payload);
        FirstBool(payload);
        FirstInt(payload);
        FirstTextArray(payload);
        FirstIntArray(payload);
        ReadKeyValue(payload);
        decoded.message.ToJson();
    }
    return 0;
}
