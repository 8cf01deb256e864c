#include "services/account/KeychainConfig.h"

#include "engine/data/TypeBuilder.h"

namespace iOSKeychain {

void KeychainConfig::Reflect(Engine::TypeBuilder<KeychainConfig>& t) {
    t.Field("Service", &KeychainConfig::Service)
        .Field("AppGroup", &KeychainConfig::AppGroup)
        .Field("IsSync", &KeychainConfig::IsSync)
        .Field("mirrorToDownloads", &KeychainConfig::mirrorToDownloads);
}

}  // namespace iOSKeychain
