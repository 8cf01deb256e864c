#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonTraits.h"

namespace Engine::Text {

// Whole-document JSON reading and writing of typed values (see JsonTraits for the types).
// Writing is compact, nulls included, members in declaration order, "$type" only where an
// object's class differs from the member's declared class.
class JsonSerializer {
public:
    template <class T>
    static std::string Serialize(const T& value) {
        return JsonTraits<T>::Write(value).dump();
    }

    // Strict: throws JsonError for text that is not JSON or nests deeper than
    // JsonLimits::kMaxDepth, for empty text (unless T is nullable: then the empty value), and for
    // any value that does not fit.
    template <class T>
    static T Deserialize(std::string_view text) {
        JsonReadContext context(false);
        T value{};
        const JsonNode node = Parse(text, JsonTraits<T>::kNullable);
        JsonTraits<T>::Read(node, value, context);
        return value;
    }

    // Lenient: a value that does not fit leaves its member at the default and reading goes on;
    // nullopt when the text is not JSON at all (or nests too deep) or the document does not fit T.
    // `skipped` (when given) receives what was skipped, with paths.
    template <class T>
    static std::optional<T> DeserializeLenient(std::string_view text, std::vector<std::string>* skipped = nullptr) {
        JsonReadContext context(true);
        const std::optional<JsonNode> node = TryParse(text);
        T value{};
        const bool ok = node && JsonTraits<T>::Read(*node, value, context);
        if (skipped != nullptr) *skipped = context.skipped();
        if (!ok) return std::nullopt;
        return value;
    }

    // Whitespace-only text reads as null when `nullable`; otherwise throws JsonError.
    static JsonNode Parse(std::string_view text, bool nullable);
    static std::optional<JsonNode> TryParse(std::string_view text);
};

}  // namespace Engine::Text
