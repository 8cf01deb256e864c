#include "services/account/KeychainConfigs.h"

#include "engine/data/TypeBuilder.h"

namespace Monetization::Account::TokenHolders {

void KeychainConfigs::Reflect(Engine::TypeBuilder<KeychainConfigs>& t) {
    t.Field("IsOnlyLocalSaveWithoutKeychain", &KeychainConfigs::IsOnlyLocalSaveWithoutKeychain)
        .Field("LocalKeychainConfig", &KeychainConfigs::LocalKeychainConfig)
        .Field("KeychainConfigSync", &KeychainConfigs::KeychainConfigSync);
}

}  // namespace Monetization::Account::TokenHolders
