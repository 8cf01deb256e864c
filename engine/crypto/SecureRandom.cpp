/*
 * Wraps OpenSSL's RAND_bytes for buffers of a size the caller picks. Bytes allocates a vector and
 * hands it to Fill, so both report a failed generator by throwing.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

#include "engine/crypto/CryptoError.h"

namespace Engine::Crypto {

void SecureRandom::Fill(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        // RAND_bytes takes its count as an int, so a larger span is filled in pieces of at most
        // INT_MAX bytes.
        const std::size_t chunk = std::min<std::size_t>(out.size() - done, INT_MAX);
        if (RAND_bytes(out.data() + done, static_cast<int>(chunk)) != 1) throw CryptoError("[SecureRandom] generator failed");
        done += chunk;
    }
}

std::vector<std::uint8_t> SecureRandom::Bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    Fill(bytes);
    return bytes;
}

}  // namespace Engine::Crypto
