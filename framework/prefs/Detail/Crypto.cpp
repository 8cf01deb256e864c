/*
 * Wraps OpenSSL's EVP interface so that callers get plain values back and a CryptoError on
 * failure. Both AES functions go through RunCipher, which checks the sizes, sets up a context,
 * feeds the input in one call and leaves the padding to the final call. Nothing is kept between
 * calls.
 */
#include "framework/prefs/Detail/Crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace Quen::SimpleIoC::AutoPrefs::Detail {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::vector<std::uint8_t> RunCipher(bool encrypt, std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                                    std::span<const std::uint8_t> iv) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them without knowing the real
    // sizes, so this has to come before the setup.
    if (key.size() != 32 || iv.size() != 16) throw CryptoError("AES-256-CBC needs a 32-byte key and a 16-byte IV");
    if (!encrypt && input.size() % 16 != 0) throw CryptoError("the ciphertext is not a whole number of blocks");
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("the cipher could not be set up");
    }
    // Padding adds 1 to 16 bytes: 40 bytes encrypt to 48, and 48 to 64. One spare block is
    // therefore enough.
    std::vector<std::uint8_t> output(input.size() + 16);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw CryptoError(encrypt ? "encryption failed" : "bad padding: damaged data or another key");
    }
    // Cuts the spare bytes off. Decrypting 48 bytes that hold 40 gives 32 from the update, which
    // holds the last block back, and 8 from the final call.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

Sha1Digest Sha1(std::span<const std::uint8_t> data) {
    Sha1Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1) {
        throw CryptoError("SHA-1 failed");
    }
    return digest;
}

std::vector<std::uint8_t> AesCbcEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                        std::span<const std::uint8_t> iv) {
    return RunCipher(true, plain, key, iv);
}

std::vector<std::uint8_t> AesCbcDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                        std::span<const std::uint8_t> iv) {
    return RunCipher(false, cipher, key, iv);
}

}  // namespace Quen::SimpleIoC::AutoPrefs::Detail
