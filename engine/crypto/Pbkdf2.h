#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

// PBKDF2 with HMAC-SHA-256 (RFC 8018): a key stretched from a password, for storing password
// hashes. Use a random salt of at least 16 bytes per password and a high iteration count.
class Pbkdf2 {
public:
    // `length` bytes derived from `password` and `salt` in `iterations` rounds (at least 1).
    // Throws CryptoError for an iteration count or length of 0.
    static std::vector<std::uint8_t> DeriveSha256(std::string_view password, std::span<const std::uint8_t> salt,
                                                  int iterations, std::size_t length);
};

}  // namespace Engine::Crypto
