/*
 * Computes and checks HMAC codes with OpenSSL's one-shot call. The text overload and Verify both
 * end in the byte overload of Compute, so failures surface there as CryptoError.
 */
#include "engine/crypto/HmacSha256.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/crypto/CryptoError.h"

namespace Engine::Crypto {

HmacSha256::Mac HmacSha256::Compute(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data) {
    Mac mac{};
    unsigned int size = 0;
    // An empty key still needs a valid pointer.
    static const std::uint8_t kNoKey = 0;
    if (HMAC(EVP_sha256(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()), data.data(), data.size(),
             mac.data(), &size) == nullptr ||
        size != mac.size()) {
        throw CryptoError("[HmacSha256] computing the code failed");
    }
    return mac;
}

// Views the characters as bytes without copying them.
HmacSha256::Mac HmacSha256::Compute(std::span<const std::uint8_t> key, std::string_view data) {
    return Compute(key, std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

bool HmacSha256::Verify(std::span<const std::uint8_t> key, std::string_view data, std::span<const std::uint8_t> mac) {
    // Recomputes the full code and compares it, so checking costs as much as computing.
    return ConstantTimeEquals(Compute(key, data), mac);
}

bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // Lengths are compared first, because CRYPTO_memcmp reads a.size() bytes from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Engine::Crypto
