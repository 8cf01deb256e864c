/*
 * Turns text into a JsonNode for the typed reads; where Parse throws, TryParse gives nullopt, and
 * both deal with blank text before ParseJson applies its default limits.
 */
#include "engine/json/JsonSerializer.h"

#include "engine/json/JsonLimits.h"

namespace Engine::Text {
namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

JsonNode JsonSerializer::Parse(std::string_view text, bool nullable) {
    if (IsBlank(text)) {
        if (nullable) return nullptr;
        throw JsonError("$: no JSON content");
    }
    std::string error;
    std::optional<JsonNode> node = ParseJson<JsonNode>(text, error);
    // The root path "$" gives parse errors the same form as misfit errors.
    if (!node) throw JsonError("$: " + error);
    return std::move(*node);
}

std::optional<JsonNode> JsonSerializer::TryParse(std::string_view text) {
    if (IsBlank(text)) return std::nullopt;
    std::string error;
    return ParseJson<JsonNode>(text, error);
}

}  // namespace Engine::Text
