#pragma once

#include <string>
#include <string_view>

namespace Runtime::Network::Detail {

// `json` fit for a log line: compact, with the value of every member named "password",
// "newPassword" or "AJWT" (in any letter case, at any depth) replaced by a mask. Text that is
// not JSON shows only its length ("<12 bytes, not JSON>"), since it may hold anything.
std::string MaskSecrets(std::string_view json);

}  // namespace Runtime::Network::Detail
