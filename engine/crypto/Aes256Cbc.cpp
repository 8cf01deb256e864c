/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. Both public methods forward
 * to one helper with a direction flag, so the key and IV checks, set-up, update and final steps
 * are shared. A failed check or OpenSSL call leaves as a CryptoError whose text names the
 * direction.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

#include "engine/crypto/CryptoError.h"

namespace Engine::Crypto {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::vector<std::uint8_t> Run(bool encrypt, std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                              std::span<const std::uint8_t> iv) {
    const char* operation = encrypt ? "[Aes256Cbc] encrypt: " : "[Aes256Cbc] decrypt: ";
    if (key.size() != Aes256Cbc::kKeySize) throw CryptoError(std::string(operation) + "the key must be 32 bytes");
    if (iv.size() != Aes256Cbc::kBlockSize) throw CryptoError(std::string(operation) + "the IV must be 16 bytes");
    // Padding turns even an empty plaintext into one 16-byte block, so empty ciphertext cannot be
    // valid. Encryption takes any length.
    if (!encrypt && (input.empty() || input.size() % Aes256Cbc::kBlockSize != 0)) {
        throw CryptoError(std::string(operation) + "the ciphertext is not a whole number of blocks");
    }
    // The owner frees the context on the throwing paths below as well.
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError(std::string(operation) + "cannot set up the cipher");
    }
    // The spare block leaves room for padding: 16 bytes of plaintext become 32.
    std::vector<std::uint8_t> output(input.size() + Aes256Cbc::kBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        throw CryptoError(std::string(operation) + "cipher update failed");
    }
    int last = 0;
    // Writes behind what the update produced. When decrypting, the update holds back the last
    // block until this call checks and strips its padding.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw CryptoError(std::string(operation) + (encrypt ? "cipher final failed" : "bad padding"));
    }
    // Decrypting 32 bytes that hold 20 of plaintext gives 16 + 4, so the 48-byte buffer shrinks to
    // 20.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::vector<std::uint8_t> Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv) {
    return Run(true, plain, key, iv);
}

std::vector<std::uint8_t> Aes256Cbc::Decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv) {
    return Run(false, cipher, key, iv);
}

}  // namespace Engine::Crypto
