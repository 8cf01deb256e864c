/*
 * Escapes a text for use in a path, treating "." and ".." apart because dots are unreserved and
 * Escape leaves them.
 */
#include "services/web/PathSegment.h"

#include "engine/crypto/PercentEncoding.h"

namespace External::WV {

std::string PathSegment(const std::string& text) {
    if (text == ".") return "%2E";
    if (text == "..") return "%2E%2E";
    return Engine::Crypto::PercentEncoding::Escape(text);
}

}  // namespace External::WV
