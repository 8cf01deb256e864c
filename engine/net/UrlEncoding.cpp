#include "engine/net/UrlEncoding.h"

namespace Engine::Net {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string UrlEncoding::EscapePathSegment(std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    const bool dotSegment = text == "." || text == "..";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c) && !(dotSegment && c == '.')) {
            escaped += byte;
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0xF];
        }
    }
    return escaped;
}

}  // namespace Engine::Net
