/*
 * Parses a request body with the engine's JSON reader under this backend's depth limit and drops
 * the error text.
 */
#include "tools/backend/Detail/RequestBody.h"

#include <string>

#include "engine/json/JsonLimits.h"

namespace Backend::Detail {

std::optional<nlohmann::ordered_json> ParseBody(std::string_view text) {
    Engine::JsonLimits limits;
    limits.maxDepth = kMaxBodyDepth;
    std::string error;
    return Engine::ParseJson<nlohmann::ordered_json>(text, error, limits);
}

}  // namespace Backend::Detail
