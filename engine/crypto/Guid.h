#pragma once

#include <string>
#include <string_view>

namespace Engine::Crypto {

// Random (version 4, RFC 4122 variant) identifiers from the secure generator.
class Guid {
public:
    // 32 lower-case hexadecimal digits in groups of 8-4-4-4-12 joined by hyphens (36 characters).
    static std::string NewGuid();
    // True for text of exactly that shape (any version, lower or upper case).
    static bool IsWellFormed(std::string_view text);
};

}  // namespace Engine::Crypto
