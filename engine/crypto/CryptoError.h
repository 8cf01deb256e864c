#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Crypto {

// A cipher operation that failed: a wrong key or IV size, or ciphertext that does not decrypt
// (bad padding, wrong length). The message never holds key material.
class CryptoError : public std::runtime_error {
public:
    explicit CryptoError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine::Crypto
