/*
 * Formats 16 random bytes as hyphenated hexadecimal text and checks text for that shape by fixed
 * positions.
 */
#include "engine/crypto/Guid.h"

#include <array>
#include <cctype>
#include <cstdint>

#include "engine/crypto/SecureRandom.h"

namespace Engine::Crypto {

std::string Guid::NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    SecureRandom::Fill(bytes);
    // The low four bits stay random: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Counts bytes, not characters: byte 4 follows eight digits, so its hyphen lands at index
        // 8, where IsWellFormed expects it.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

bool Guid::IsWellFormed(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit is undefined for negative char values.
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace Engine::Crypto
