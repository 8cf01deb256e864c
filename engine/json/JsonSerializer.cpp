#include "engine/json/JsonSerializer.h"

namespace Engine::Text {
namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

JsonNode JsonSerializer::Parse(std::string_view text, bool nullable) {
    if (IsBlank(text)) {
        if (nullable) return nullptr;
        throw JsonError("$: no JSON content");
    }
    try {
        return JsonNode::parse(text);
    } catch (const JsonNode::parse_error& error) {
        throw JsonError(std::string("$: not valid JSON: ") + error.what());
    }
}

std::optional<JsonNode> JsonSerializer::TryParse(std::string_view text) {
    if (IsBlank(text)) return std::nullopt;
    JsonNode node = JsonNode::parse(text, nullptr, false);
    if (node.is_discarded()) return std::nullopt;
    return node;
}

}  // namespace Engine::Text
