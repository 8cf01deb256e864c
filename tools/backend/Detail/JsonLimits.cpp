/*
 * Refuses text that nests too deeply with a scan that uses no recursion, then parses the rest
 * without exceptions.
 */
#include "tools/backend/Detail/JsonLimits.h"

namespace Backend::Detail {
namespace {

// Checked before parsing, so no parser or later walk ever meets a deeper document.
bool NestsWithin(std::string_view text, int limit) {
    // A stray closer can take this below zero, but the parser then rejects the text.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string and brackets inside it
            // stay uncounted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<nlohmann::ordered_json> ParseBody(std::string_view text) {
    if (!NestsWithin(text, kMaxJsonDepth)) return std::nullopt;
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace Backend::Detail
