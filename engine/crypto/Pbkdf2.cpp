/*
 * Derives a key of the requested length with a single OpenSSL call, after checking the counts.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include "engine/crypto/CryptoError.h"

namespace Engine::Crypto {

std::vector<std::uint8_t> Pbkdf2::DeriveSha256(std::string_view password, std::span<const std::uint8_t> salt,
                                               int iterations, std::size_t length) {
    // The count is signed, so negative values are refused here too, before anything is allocated.
    if (iterations < 1 || length == 0) throw CryptoError("[Pbkdf2] give at least one iteration and one byte");
    std::vector<std::uint8_t> key(length);
    // An empty span may hold a null pointer; this gives OpenSSL a valid address to go with length
    // 0.
    static const std::uint8_t kNoSalt = 0;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.empty() ? &kNoSalt : salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(length),
                          key.data()) != 1) {
        throw CryptoError("[Pbkdf2] derivation failed");
    }
    return key;
}

}  // namespace Engine::Crypto
