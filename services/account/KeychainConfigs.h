#pragma once

#include "engine/core/Ref.h"
#include "services/account/KeychainConfig.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Monetization::Account::TokenHolders {

// The keychain settings the services scope hands to the token holder and the local device
// ("Monetization.Account.TokenHolders.KeychainConfigs", a record inside the scope's settings).
struct KeychainConfigs {
    static void Reflect(Engine::TypeBuilder<KeychainConfigs>& t);

    bool IsOnlyLocalSaveWithoutKeychain = false;  // kept for content; nothing reads it
    Engine::Ref<iOSKeychain::KeychainConfig> LocalKeychainConfig;
    Engine::Ref<iOSKeychain::KeychainConfig> KeychainConfigSync;
};

}  // namespace Monetization::Account::TokenHolders
