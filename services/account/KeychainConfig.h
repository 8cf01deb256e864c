#pragma once

#include <string>

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace iOSKeychain {

// Settings of one keychain store, a data asset ("iOSKeychain.KeychainConfig"). On this platform
// service, group and sync flag are kept but do not separate stores: every store sees every entry.
class KeychainConfig final : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<KeychainConfig>& t);

    std::string Service;
    std::string AppGroup;
    bool IsSync = false;
    // Whether the store mirrors TokenKeySecond into a folder tree under the public Downloads folder,
    // where every program may read it and anyone may plant one. Off unless a build asks for it.
    bool mirrorToDownloads = false;
};

}  // namespace iOSKeychain
