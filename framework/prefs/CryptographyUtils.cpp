/*
 * Derives an AES key and IV from a pass phrase and salt by chained SHA-1, then hands the data to
 * the engine's AES-256-CBC. The password overloads of Encrypt and Decrypt both go through
 * DeriveKeyAndIv and on to the key-and-IV overloads, so equal phrases and salts reach the same key
 * in both directions. No state is kept between calls; each password call repeats the derivation.
 */
#include "framework/prefs/CryptographyUtils.h"

#include <algorithm>
#include <string>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Sha1.h"

namespace Quen::SimpleIoC::AutoPrefs::Utils {
namespace {

// Includes the hash that makes a block: 1 first hash, 98 in the loop (i = 1 to 98) and 1 in the
// block lambda make 100. Another count gives another key, and existing files would no longer
// decrypt.
constexpr int kIterations = 100;

std::vector<std::uint8_t> Concat(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    std::vector<std::uint8_t> joined(a.begin(), a.end());
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

// The span points into the text without copying it. The temporary from std::to_string below lives
// until Concat has copied its bytes.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

CryptographyUtils::KeyAndIv CryptographyUtils::DeriveKeyAndIv(std::string_view passPhrase,
                                                              std::span<const std::uint8_t> salt) {
    Engine::Crypto::Sha1::Digest base = Engine::Crypto::Sha1::Hash(Concat(Bytes(passPhrase), salt));
    for (int i = 1; i < kIterations - 1; ++i) base = Engine::Crypto::Sha1::Hash(base);
    auto block = [&base](int k) {
        return k == 0 ? Engine::Crypto::Sha1::Hash(base)
                      : Engine::Crypto::Sha1::Hash(Concat(Bytes(std::to_string(k)), base));
    };
    const Engine::Crypto::Sha1::Digest block0 = block(0), block1 = block(1), block2 = block(2);
    KeyAndIv result{};
    // A digest has 20 bytes, so block 0 fills key bytes 0 to 19 and the other 12 of the 32 come
    // from block 1.
    std::copy(block0.begin(), block0.end(), result.key.begin());
    std::copy_n(block1.begin(), 12, result.key.begin() + 20);
    std::copy_n(block0.begin() + 8, 8, result.iv.begin());
    std::copy_n(block2.begin(), 8, result.iv.begin() + 8);
    return result;
}

std::vector<std::uint8_t> CryptographyUtils::Encrypt(std::span<const std::uint8_t> clearData,
                                                     std::string_view password,
                                                     std::span<const std::uint8_t> salt) {
    const KeyAndIv derived = DeriveKeyAndIv(password, salt);
    return Encrypt(clearData, derived.key, derived.iv);
}

std::vector<std::uint8_t> CryptographyUtils::Decrypt(std::span<const std::uint8_t> cipherData,
                                                     std::string_view password,
                                                     std::span<const std::uint8_t> salt) {
    const KeyAndIv derived = DeriveKeyAndIv(password, salt);
    return Decrypt(cipherData, derived.key, derived.iv);
}

std::vector<std::uint8_t> CryptographyUtils::Encrypt(std::span<const std::uint8_t> clearData,
                                                     std::span<const std::uint8_t> key,
                                                     std::span<const std::uint8_t> iv) {
    return Engine::Crypto::Aes256Cbc::Encrypt(clearData, key, iv);
}

std::vector<std::uint8_t> CryptographyUtils::Decrypt(std::span<const std::uint8_t> cipherData,
                                                     std::span<const std::uint8_t> key,
                                                     std::span<const std::uint8_t> iv) {
    return Engine::Crypto::Aes256Cbc::Decrypt(cipherData, key, iv);
}

}  // namespace Quen::SimpleIoC::AutoPrefs::Utils
