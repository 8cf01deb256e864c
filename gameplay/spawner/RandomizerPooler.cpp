/*
 * Lets the randomizer choose which template is copied next, through the same index helper as
 * RandomizerAddressablePooler but with its own log tag.
 */
#include "gameplay/spawner/RandomizerPooler.h"

#include "gameplay/spawner/Detail/RandomIndex.h"

namespace CoreFramework::SpawnerModule {

int RandomizerPooler::GetIndex(int maxValue) {
    return Detail::RandomIndex(_randomizer, maxValue, "[RandomizerPooler]");
}

}  // namespace CoreFramework::SpawnerModule
