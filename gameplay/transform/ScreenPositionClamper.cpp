/*
 * Limits a position so that a box of the picture's size goes on covering the screen. Awake takes
 * the screen bounds once, GetValue works out both limits on each call, and ChangeData swaps the
 * box, so a new size counts from the next GetValue.
 */
#include "gameplay/transform/ScreenPositionClamper.h"

#include <cmath>

#include "engine/data/TypeBuilder.h"
#include "framework/utils_module/ScreenBounds.h"
#include "gameplay/transform/Detail/BoxClamp.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void ScreenPositionClamper::Reflect(Engine::TypeBuilder<ScreenPositionClamper>& t) {
    t.Field("_targetTransform", &ScreenPositionClamper::_targetTransform)
        .Field("_offset", &ScreenPositionClamper::_offset)
        .Field("_boundSize", &ScreenPositionClamper::_boundSize)
        .Method("ChangeData", &ScreenPositionClamper::ChangeData);
}

void ScreenPositionClamper::Awake() {
    _screenSize = Quen::CoreFramework::UtilsModule::Screens::ScreenBounds::GetScreenBounds();
    Detail::CentreBoxOnTarget("ScreenPositionClamper", *this, _targetTransform, _offset, _boundSize);
}

Engine::Vector3 ScreenPositionClamper::GetValue(Engine::Vector3 value) {
    const Engine::Vector3 low = _screenSize.min(), high = _screenSize.max();
    // Absolute values keep a negative authored size from swapping the limits. With a screen from
    // -5 to 5 and a half size of 8, the limits are 5 - 8 = -3 and -5 + 8 = 3, so 4 becomes 3.
    const float halfX = std::fabs(_boundSize.extents.x), halfY = std::fabs(_boundSize.extents.y);
    return {Detail::ClampAxis(value.x, high.x - halfX, low.x + halfX),
            Detail::ClampAxis(value.y, high.y - halfY, low.y + halfY), value.z};
}

void ScreenPositionClamper::ChangeData(Datas::BoundsData* changedData) {
    if (changedData != nullptr) _boundSize = changedData->BoundsExtents();
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
