/*
 * Registers the three skin components under the prefix "Curova.SkeletonModule."; object data names
 * its components by these full strings, as the "type" entries in the skin tests do, so renaming
 * one breaks such data.
 */
#include "game/common/skins/SkinsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/skins/SkeletonCombinedSkinSetter.h"
#include "game/common/skins/SkeletonSkinCombiner.h"
#include "game/common/skins/SkeletonSkinSetter.h"

namespace Curova::SkeletonModule {

void RegisterSkinsTypes(Engine::TypeRegistry& registry) {
    const std::string ns = "Curova.SkeletonModule.";
    registry.Register<SkeletonSkinSetter>(ns + "SkeletonSkinSetter");
    registry.Register<SkeletonSkinCombiner>(ns + "SkeletonSkinCombiner");
    registry.Register<SkeletonCombinedSkinSetter>(ns + "SkeletonCombinedSkinSetter");
}

}  // namespace Curova::SkeletonModule
