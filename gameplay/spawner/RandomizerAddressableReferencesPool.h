/*
 * Fits the generic randomizer pool component to asset references and RandomizerAddressablePooler,
 * so that this class adds little more than a type of its own to register and a log tag.
 */
#pragma once

#include "engine/platform/AssetReference.h"
#include "gameplay/spawner/Detail/RandomizerPoolComponent.h"
#include "gameplay/spawner/RandomizerAddressablePooler.h"

namespace CoreFramework::SpawnerModule {

// A RandomizerAddressablePooler over the keys of _spawnerData (see RandomizerPoolComponent).
class RandomizerAddressableReferencesPool
    : public Detail::RandomizerPoolComponent<Engine::AssetReference, RandomizerAddressablePooler> {
public:
    static void Reflect(Engine::TypeBuilder<RandomizerAddressableReferencesPool>& t) {
        t.Base<Detail::RandomizerPoolComponent<Engine::AssetReference, RandomizerAddressablePooler>>();
    }

protected:
    // Same text as the prefix of the missing-data error, so one search of the log finds this
    // pool's messages.
    const char* LogTag() const override { return "[RandomizerAddressableReferencesPool]"; }
};

}  // namespace CoreFramework::SpawnerModule
