/*
 * Turns a level number into one ChangeColor call on the entry that Detail::ElementOfLevel picks
 * from _levelColors.
 */
#include "game/fox/TemperatureColorChanger.h"

#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "game/fox/Detail/TemperatureLevel.h"

namespace Curova::CabinetFox {

void TemperatureColorChanger::Reflect(Engine::TypeBuilder<TemperatureColorChanger>& t) {
    t.Field("_levelColors", &TemperatureColorChanger::_levelColors).Method("SetLevel", &TemperatureColorChanger::SetLevel);
}

void TemperatureColorChanger::SetLevel(int level) {
    // With three entries, level 1 picks the first and level 4 gives null.
    if (auto* element = Detail::ElementOfLevel(_levelColors, level, "TemperatureColorChanger", this)) element->ChangeColor();
}

}  // namespace Curova::CabinetFox
