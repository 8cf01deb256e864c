#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine::Crypto {

// SHA-1 digests. Kept for formats that need it (key derivation of stored files); not for new
// security uses.
class Sha1 {
public:
    static constexpr std::size_t kDigestSize = 20;
    using Digest = std::array<std::uint8_t, kDigestSize>;

    static Digest Hash(std::span<const std::uint8_t> data);
    static Digest Hash(std::string_view text);
};

}  // namespace Engine::Crypto
