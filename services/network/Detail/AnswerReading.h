#pragma once

#include <optional>
#include <string_view>

#include "engine/json/JsonTraits.h"
#include "services/network/Response.h"

namespace Runtime::Network::Detail {

// The first line of an answer's body (the backend answers with one line of JSON; the rest is
// ignored) as JSON; nullopt when it is empty or not JSON.
std::optional<Engine::Text::JsonNode> ReadFirstLine(std::string_view body);

// The envelope in that line, read leniently: member names without regard to case, a member that
// does not fit stays empty. Absent when the line is not a JSON object.
template <class T>
std::optional<Response<T>> ReadEnvelope(const std::optional<Engine::Text::JsonNode>& firstLine) {
    if (!firstLine || !firstLine->is_object()) return std::nullopt;
    Engine::Text::JsonReadContext lenient(true);
    Response<T> envelope;
    Engine::Text::JsonTraits<Response<T>>::Read(*firstLine, envelope, lenient);
    return envelope;
}

}  // namespace Runtime::Network::Detail
