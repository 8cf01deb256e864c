#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

// Standard Base64 (RFC 4648 alphabet with '+' and '/', '=' padding).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text);
    // nullopt for text that is not padded Base64 (wrong length, a foreign character, misplaced
    // padding). White space is not accepted.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace Engine::Crypto
