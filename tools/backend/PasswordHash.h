#pragma once

#include <string>
#include <string_view>

namespace Backend {

// Stored passwords: "pbkdf2-sha256$ITERATIONS$SALT$HASH" with a random 16-byte salt and a
// 32-byte PBKDF2-HMAC-SHA-256 hash, both Base64. The password itself is never stored.
class PasswordHash {
public:
    static std::string Make(std::string_view password, int iterations);
    // True when `stored` is a hash made by Make of this password; false for a malformed hash.
    // The comparison takes the same time whatever the bytes.
    static bool Verify(std::string_view password, std::string_view stored);
};

}  // namespace Backend
