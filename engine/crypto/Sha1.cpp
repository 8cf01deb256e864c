/*
 * Computes SHA-1 in one shot through OpenSSL's EVP interface; the text overload views its
 * characters as bytes and forwards them, so text and bytes with equal content give equal digests.
 */
#include "engine/crypto/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Engine::Crypto {

Sha1::Digest Sha1::Hash(std::span<const std::uint8_t> data) {
    Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1 || size != kDigestSize) {
        throw std::runtime_error("[Sha1] digest failed");
    }
    return digest;
}

Sha1::Digest Sha1::Hash(std::string_view text) {
    return Hash(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Engine::Crypto
