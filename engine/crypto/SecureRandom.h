#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Crypto {

// Bytes from the operating system's cryptographic generator (never the seedable game Random).
class SecureRandom {
public:
    // Throws CryptoError when the generator fails, which should never happen on a sound system.
    static void Fill(std::span<std::uint8_t> out);
    static std::vector<std::uint8_t> Bytes(std::size_t count);
};

}  // namespace Engine::Crypto
