/*
 * Binds the carousel's tuning values to the field names under which data supplies them.
 */
#include "game/shell/menu/MenuScrollData.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Menu::Data {

void MenuScrollData::Reflect(Engine::TypeBuilder<MenuScrollData>& t) {
    // These strings are keys in the data, as in "_elasticDragCoefficient": 0.5 in the tests, so
    // renaming one means changing the data with it.
    t.Field("_scrollThroughContentCount", &MenuScrollData::_scrollThroughContentCount)
        .Field("_startScrollDuration", &MenuScrollData::_startScrollDuration)
        .Field("_elasticClampDuration", &MenuScrollData::_elasticClampDuration)
        .Field("_elasticOffset", &MenuScrollData::_elasticOffset)
        .Field("_elasticDragCoefficient", &MenuScrollData::_elasticDragCoefficient)
        .Field("_inertiaTargetSpeed", &MenuScrollData::_inertiaTargetSpeed)
        .Field("_inertiaClampDuration", &MenuScrollData::_inertiaClampDuration);
}

}  // namespace Curova::Menu::Data
