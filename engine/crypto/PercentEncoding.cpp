/*
 * Escapes text byte by byte, so a UTF-8 character becomes one escape per byte, and reverses this
 * with strict checking: one malformed escape rejects the whole text.
 */
#include "engine/crypto/PercentEncoding.h"

namespace Engine::Crypto {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string PercentEncoding::Escape(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that bytes above 0x7F index the digit table correctly: 0xC3 gives 12 and 3,
        // hence "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            escaped += ch;
        } else {
            escaped += '%';
            escaped += kDigits[c >> 4];
            escaped += kDigits[c & 0x0F];
        }
    }
    return escaped;
}

std::optional<std::string> PercentEncoding::Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        // Bounds are tested before each read. In "a%2" the second digit is absent, so `low` is -1
        // and the text is refused.
        const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) return std::nullopt;
        plain += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the '%'.
        i += 2;
    }
    return plain;
}

}  // namespace Engine::Crypto
