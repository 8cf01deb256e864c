#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Monetization::Account::TokenHolders {

// The sign-in tokens of the accounts this install has used, by account id, and the account
// current on this device. Writes go to the keychain at once; their failures reach the caller as
// iOSKeychain::KeychainException. Tokens are never logged.
class ITokenHolder {
public:
    virtual ~ITokenHolder() = default;

    virtual const std::map<std::int64_t, std::string>& Tokens() const = 0;
    // 0 or less: no account is current.
    virtual std::int64_t CurrentID() const = 0;
    // The first token of the older stored map; empty when there is none or it cannot be read.
    virtual std::string GetTokenFirst() = 0;
    virtual void SetCurrentID(std::int64_t id) = 0;
    // The current account's token; empty without a current account or a token for it.
    virtual std::string GetToken() = 0;
    // Adds or replaces the account's token. Id -1 is refused with an error line.
    virtual void SaveToken(std::int64_t id, const std::string& ajwt) = 0;
    // Removes the account's token (absent is fine). Id -1 is refused with an error line.
    virtual void DeleteToken(std::int64_t id) = 0;
};

}  // namespace Monetization::Account::TokenHolders
