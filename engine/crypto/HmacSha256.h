#pragma once

#include <span>
#include <string_view>

#include "engine/crypto/Sha256.h"

namespace Engine::Crypto {

// HMAC with SHA-256 (RFC 2104): message authentication codes under a secret key of any length.
class HmacSha256 {
public:
    using Mac = Sha256::Digest;

    static Mac Compute(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data);
    static Mac Compute(std::span<const std::uint8_t> key, std::string_view data);

    // True when `mac` is the code of `data` under `key`; the comparison takes the same time
    // whatever the bytes, so a forger learns nothing from how long a refusal took.
    static bool Verify(std::span<const std::uint8_t> key, std::string_view data, std::span<const std::uint8_t> mac);
};

// Compares two byte strings in a time that depends only on their lengths.
bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

}  // namespace Engine::Crypto
