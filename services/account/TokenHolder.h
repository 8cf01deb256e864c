#pragma once

#include "services/account/ITokenHolder.h"
#include "services/account/Keychain.h"

namespace iOSKeychain {
class KeychainConfig;
}

namespace Monetization::Account::TokenHolders {

// Keeps the token map as "token_second" in the synchronised keychain store and the current id as
// "token_id" (decimal) in the local one; reads the older map "token" only for GetTokenFirst.
class TokenHolder final : public ITokenHolder {
public:
    // Reads both entries. One that cannot be read is logged as a warning (its kind of damage and
    // where, none of its text) and leaves what was read before it: a damaged map leaves no tokens
    // and the current id unread (0).
    TokenHolder(const iOSKeychain::KeychainConfig& keychainConfigSync,
                const iOSKeychain::KeychainConfig& keychainConfigLocal);

    const std::map<std::int64_t, std::string>& Tokens() const override { return _tokens; }
    std::int64_t CurrentID() const override { return _currentID; }
    std::string GetTokenFirst() override;
    void SetCurrentID(std::int64_t id) override;
    std::string GetToken() override;
    void SaveToken(std::int64_t id, const std::string& ajwt) override;
    void DeleteToken(std::int64_t id) override;

private:
    iOSKeychain::Keychain _keychainSync;
    iOSKeychain::Keychain _keychainLocal;
    std::map<std::int64_t, std::string> _tokens;
    std::int64_t _currentID = 0;
};

}  // namespace Monetization::Account::TokenHolders
