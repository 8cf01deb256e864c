#pragma once

#include <string>
#include <string_view>

namespace Engine::Net {

class UrlEncoding {
public:
    // `text` as one URL path segment: every byte but letters, digits, '-', '.', '_' and '~'
    // percent-encoded (upper-case hex), and the dots of a "." or ".." segment too, so it can
    // neither leave its segment nor climb the path.
    static std::string EscapePathSegment(std::string_view text);
};

}  // namespace Engine::Net
