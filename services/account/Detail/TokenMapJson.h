#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace iOSKeychain::Detail {

// The stored form of sign-in tokens by account id: one JSON object whose member names are the
// ids in decimal and whose values are the tokens ({"42":"a.b.c"}).

// Text that is not such a map. The message tells the kind of failure and where ("not valid JSON
// at byte 7", "member 2 is not a token"), never any of the text, which may hold tokens.
class TokenMapError : public std::runtime_error {
public:
    explicit TokenMapError(const std::string& message) : std::runtime_error(message) {}
};

using TokenEntry = std::pair<std::int64_t, std::string>;

// The members in the order of the text; blank text throws too ("no JSON content").
std::vector<TokenEntry> ParseTokenMap(std::string_view text);
// Compact JSON, members in ascending id order. Throws KeychainException for a token that is not
// UTF-8 text.
std::string WriteTokenMap(const std::map<std::int64_t, std::string>& tokens);

// An account id as a member name or a folder name spells it: decimal digits, a leading minus for
// negative ids, nothing else; nullopt otherwise or beyond 64 bits.
std::optional<std::int64_t> ParseDecimalId(std::string_view text);

// A stored account id: one JSON integer in the signed 64-bit range ("42", "-1").
std::int64_t ParseAccountId(std::string_view text);

}  // namespace iOSKeychain::Detail
