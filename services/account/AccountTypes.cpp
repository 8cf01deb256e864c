#include "services/account/AccountTypes.h"

#include "engine/data/TypeRegistry.h"
#include "services/account/KeychainConfig.h"
#include "services/account/KeychainConfigs.h"

namespace Monetization::Account {

void RegisterAccountTypes(Engine::TypeRegistry& registry) {
    registry.Register<iOSKeychain::KeychainConfig>("iOSKeychain.KeychainConfig");
    registry.Register<TokenHolders::KeychainConfigs>("Monetization.Account.TokenHolders.KeychainConfigs");
}

}  // namespace Monetization::Account
