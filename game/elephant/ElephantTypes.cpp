/*
 * Registers the elephant cabinet's three components under "Curova.Elephant." names, which scene
 * data uses as their type; this has to happen before such a scene is loaded.
 */
#include "game/elephant/ElephantTypes.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "game/elephant/InjectionSpot.h"
#include "game/elephant/InjectionSpotSignalsDispatcher.h"
#include "game/elephant/SyringeLogic.h"

namespace Curova::Elephant {

void RegisterElephantTypes(Engine::TypeRegistry& registry) {
    const std::string ns = "Curova.Elephant.";
    registry.Register<InjectionSpot>(ns + "InjectionSpot");
    registry.Register<InjectionSpotSignalsDispatcher>(ns + "InjectionSpotSignalsDispatcher");
    registry.Register<SyringeLogic>(ns + "SyringeLogic");
}

}  // namespace Curova::Elephant
