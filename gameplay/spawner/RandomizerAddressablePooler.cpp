/*
 * Lets the randomizer choose which asset reference is instantiated next, by handing it, the upper
 * bound and this class's log tag to the shared index helper.
 */
#include "gameplay/spawner/RandomizerAddressablePooler.h"

#include "gameplay/spawner/Detail/RandomIndex.h"

namespace CoreFramework::SpawnerModule {

int RandomizerAddressablePooler::GetIndex(int maxValue) {
    return Detail::RandomIndex(_randomizer, maxValue, "[RandomizerAddressablePooler]");
}

}  // namespace CoreFramework::SpawnerModule
