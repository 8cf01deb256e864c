/*
 * Declares one-shot SHA-256 hashing that returns the 32 raw bytes by value and keeps no state
 * between calls.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine::Crypto {

// SHA-256 digests (FIPS 180-4).
class Sha256 {
public:
    static constexpr std::size_t kDigestSize = 32;
    using Digest = std::array<std::uint8_t, kDigestSize>;

    static Digest Hash(std::span<const std::uint8_t> data);
    static Digest Hash(std::string_view text);
};

}  // namespace Engine::Crypto
