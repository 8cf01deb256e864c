/*
 * Turns a level number into one Begin call on the entry that Detail::ElementOfLevel picks from
 * _movers.
 */
#include "game/fox/TemperatureTransformChanger.h"

#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "game/fox/Detail/TemperatureLevel.h"

namespace Curova::CabinetFox {

void TemperatureTransformChanger::Reflect(Engine::TypeBuilder<TemperatureTransformChanger>& t) {
    t.Field("_movers", &TemperatureTransformChanger::_movers).Method("SetLevel", &TemperatureTransformChanger::SetLevel);
}

void TemperatureTransformChanger::SetLevel(int level) {
    // Movers started for earlier levels aren't stopped here; a null result starts nothing.
    if (auto* element = Detail::ElementOfLevel(_movers, level, "TemperatureTransformChanger", this)) element->Begin();
}

}  // namespace Curova::CabinetFox
