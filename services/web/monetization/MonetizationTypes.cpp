/*
 * Binds the type names used in scene data to the helper and sound player classes; registration has
 * to come before loading content that names them.
 */
#include "services/web/monetization/MonetizationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "services/web/monetization/MonetizationHelper.h"
#include "services/web/monetization/SoundPlayer.h"

namespace Runtime::Monetization {

void RegisterMonetizationTypes(Engine::TypeRegistry& registry) {
    registry.Register<MonetizationHelper>("Runtime.Monetization.MonetizationHelper");
    registry.Register<SoundPlayer>("Runtime.Monetization.SoundPlayer");
}

}  // namespace Runtime::Monetization
