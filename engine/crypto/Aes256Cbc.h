#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Crypto {

// AES with a 256-bit key in CBC mode with PKCS#7 padding, over whole buffers.
class Aes256Cbc {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;  // also the IV size

    // The ciphertext: always a whole number of blocks, one more when the input fills its last block.
    // Throws CryptoError when the key or IV has the wrong size.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv);
    // Throws CryptoError for a wrong key or IV size, a length that is not whole blocks, or bad
    // padding (which is also what a wrong key usually gives).
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv);
};

}  // namespace Engine::Crypto
