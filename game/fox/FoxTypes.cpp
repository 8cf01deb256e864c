/*
 * Registers four component types under full names built from one shared prefix and the class name.
 */
#include "game/fox/FoxTypes.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "game/fox/FoxSprayLogic.h"
#include "game/fox/SweatDropsFadeLogic.h"
#include "game/fox/TemperatureColorChanger.h"
#include "game/fox/TemperatureTransformChanger.h"

namespace Curova::CabinetFox {

void RegisterFoxTypes(Engine::TypeRegistry& registry) {
    // The prefix carries the trailing dot, so the first full name comes out as
    // Curova.CabinetFox.FoxSprayLogic.
    const std::string ns = "Curova.CabinetFox.";
    registry.Register<FoxSprayLogic>(ns + "FoxSprayLogic");
    registry.Register<SweatDropsFadeLogic>(ns + "SweatDropsFadeLogic");
    registry.Register<TemperatureColorChanger>(ns + "TemperatureColorChanger");
    registry.Register<TemperatureTransformChanger>(ns + "TemperatureTransformChanger");
}

}  // namespace Curova::CabinetFox
