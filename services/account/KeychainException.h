#pragma once

#include <stdexcept>
#include <string>

namespace iOSKeychain {

// A keychain value that could not be stored: the preferences could not be written, or the
// Downloads mirror could not take the value. The message never holds the value.
class KeychainException : public std::runtime_error {
public:
    explicit KeychainException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace iOSKeychain
