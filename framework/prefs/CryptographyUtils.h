#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Quen::SimpleIoC::AutoPrefs::Utils {

// The cipher of the preference file: AES-256-CBC with PKCS#7 padding, key and IV derived from a
// pass phrase and a salt by the SHA-1 based generator files were always written with.
class CryptographyUtils {
public:
    struct KeyAndIv {
        std::array<std::uint8_t, 32> key;
        std::array<std::uint8_t, 16> iv;
    };

    // The generator over SHA-1 with 100 iterations: base B = SHA-1 applied 99 times to the pass
    // phrase's UTF-8 bytes followed by the salt; block 0 = SHA-1(B), block k = SHA-1(decimal k,
    // then B). The key is block 0 and bytes 0..11 of block 1; the IV is bytes 8..15 of block 0
    // followed by bytes 0..7 of block 2 (the generator re-reads its first run from offset 8).
    static KeyAndIv DeriveKeyAndIv(std::string_view passPhrase, std::span<const std::uint8_t> salt);

    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> clearData,
                                             std::string_view password, std::span<const std::uint8_t> salt);
    // Throw Engine::Crypto::CryptoError for data that does not decrypt (damaged, or another key).
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipherData,
                                             std::string_view password, std::span<const std::uint8_t> salt);
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> clearData,
                                             std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv);
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipherData,
                                             std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv);
};

}  // namespace Quen::SimpleIoC::AutoPrefs::Utils
