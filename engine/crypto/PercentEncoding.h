#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Crypto {

// Percent-encoding of a URI data component (RFC 3986): every byte of the UTF-8 text except the
// unreserved A-Z a-z 0-9 - . _ ~ becomes '%' and two upper-case hexadecimal digits.
class PercentEncoding {
public:
    static std::string Escape(std::string_view text);
    // The bytes back; nullopt when a '%' is not followed by two hexadecimal digits.
    static std::optional<std::string> Unescape(std::string_view text);
};

}  // namespace Engine::Crypto
