#pragma once

#include <string>

namespace External::WV {

// `text` as one path segment of an address: percent-escaped (RFC 3986, all but the unreserved
// characters), with "." and ".." spelled in escapes so that it can never climb or stay in place.
std::string PathSegment(const std::string& text);

}  // namespace External::WV
