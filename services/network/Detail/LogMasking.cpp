/*
 * Parses the text, masks secret members in the parsed tree in place and writes the tree back out
 * as one line.
 */
#include "services/network/Detail/LogMasking.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/json/JsonSerializer.h"

namespace Runtime::Network::Detail {
namespace {

using Engine::Text::JsonNode;

constexpr const char* kMask = "***";

// Texts of different length never match, so "pass" is not taken for "password". The casts are
// needed because tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsSecretMember(std::string_view name) {
    static constexpr std::array<std::string_view, 3> kSecretMembers = {"password", "newPassword", "AJWT"};
    return std::any_of(kSecretMembers.begin(), kSecretMembers.end(),
                       [&](std::string_view secret) { return EqualsIgnoringCase(name, secret); });
}

// A secret member's value is replaced whole, even an object or array, and not searched further:
// {"Password":{"a":1}} becomes {"Password":"***"}. Other values are searched recursively; plain
// ones stay as they are.
void Mask(JsonNode& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (IsSecretMember(it.key())) {
                it.value() = kMask;
            } else {
                Mask(it.value());
            }
        }
    } else if (node.is_array()) {
        for (JsonNode& item : node) Mask(item);
    }
}

}  // namespace

std::string MaskSecrets(std::string_view json) {
    std::optional<JsonNode> document = Engine::Text::JsonSerializer::TryParse(json);
    if (!document) return "<" + std::to_string(json.size()) + " bytes, not JSON>";
    Mask(*document);
    return document->dump();
}

}  // namespace Runtime::Network::Detail
