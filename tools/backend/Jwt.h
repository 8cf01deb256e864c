#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

// Sign-in tokens: JSON web tokens signed with HMAC-SHA-256 under the backend's secret. The
// payload names the account ("sub", its id in decimal), the issue time ("iat", seconds since
// 1970) and a random "jti", so two tokens of one account differ. They do not expire: a guest
// keeps its token for as long as the install lives.
class Jwt {
public:
    explicit Jwt(std::vector<std::uint8_t> secret);

    std::string Issue(int accountId, std::int64_t issuedAtSeconds) const;
    // The account id of a token signed with this secret and algorithm; nullopt for anything
    // else (malformed, another algorithm, a bad signature, no numeric "sub").
    std::optional<int> Verify(std::string_view token) const;

private:
    std::vector<std::uint8_t> _secret;
};

}  // namespace Backend
