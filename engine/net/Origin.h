#pragma once

#include <string>
#include <string_view>

namespace Engine::Net {

// The web origin (RFC 6454) of an address, serialised as "scheme://host" or "scheme://host:port":
// scheme and host in lower case, user name and password dropped, a port only when it is not the
// scheme's default ("http://Example.org:80/a" gives "http://example.org"). Addresses of schemes
// without a server-based authority (data:, file:, about:, javascript:, custom schemes) and
// addresses that do not parse have an opaque origin, serialised as "null"; two "null" origins
// never name the same origin, so callers comparing origins must treat "null" as matching nothing.
class Origin {
public:
    static constexpr std::string_view kOpaque = "null";

    static std::string Of(std::string_view url);
    // True when both addresses have the same origin and it is not opaque.
    static bool IsSame(std::string_view a, std::string_view b);
};

}  // namespace Engine::Net
