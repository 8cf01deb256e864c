/*
 * Computes SHA-256 with a single EVP_Digest call and throws CryptoError when that fails or reports
 * an unexpected length; the text overload passes its characters on as bytes without copying them.
 */
#include "engine/crypto/Sha256.h"

#include <openssl/evp.h>

#include "engine/crypto/CryptoError.h"

namespace Engine::Crypto {

Sha256::Digest Sha256::Hash(std::span<const std::uint8_t> data) {
    Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != kDigestSize) {
        throw CryptoError("[Sha256] digest failed");
    }
    return digest;
}

Sha256::Digest Sha256::Hash(std::string_view text) {
    return Hash(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Engine::Crypto
