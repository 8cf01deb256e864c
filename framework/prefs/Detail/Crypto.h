#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A small OpenSSL wrapper for the preference file: SHA-1 and AES-256-CBC with PKCS#7 padding.
namespace Quen::SimpleIoC::AutoPrefs::Detail {

class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

using Sha1Digest = std::array<std::uint8_t, 20>;
Sha1Digest Sha1(std::span<const std::uint8_t> data);

// Throw CryptoError for a key that is not 32 bytes, an IV that is not 16, and (Decrypt) for
// ciphertext that is not whole blocks or has bad padding, which is what a wrong key usually gives.
std::vector<std::uint8_t> AesCbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                        std::span<const std::uint8_t> iv);
std::vector<std::uint8_t> AesCbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                        std::span<const std::uint8_t> iv);

}  // namespace Quen::SimpleIoC::AutoPrefs::Detail
