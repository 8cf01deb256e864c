/*
 * Cuts an answer's body at its first newline and parses that part as JSON.
 */
#include "services/network/Detail/AnswerReading.h"

#include "engine/json/JsonSerializer.h"

namespace Runtime::Network::Detail {

std::optional<Engine::Text::JsonNode> ReadFirstLine(std::string_view body) {
    // Without a newline find gives npos, and substr takes the whole body.
    return Engine::Text::JsonSerializer::TryParse(body.substr(0, body.find('\n')));
}

}  // namespace Runtime::Network::Detail
