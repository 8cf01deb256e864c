#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Monetization::Account {

// Registers what content names of the account side: "iOSKeychain.KeychainConfig" and
// "Monetization.Account.TokenHolders.KeychainConfigs".
void RegisterAccountTypes(Engine::TypeRegistry& registry);

}  // namespace Monetization::Account
