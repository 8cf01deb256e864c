/*
 * Limits positions to the screen rectangle, shrunk on each side by half the object's box.
 * SetPosition sends its target through GetValue and moves the target transform to the result,
 * while other code can call GetValue alone to get the limited position without moving anything.
 */
#include "gameplay/transform/InScreenBoundsPositionClamper.h"

#include <cmath>

#include "engine/data/TypeBuilder.h"
#include "framework/utils_module/ScreenBounds.h"
#include "gameplay/transform/Detail/BoxClamp.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void InScreenBoundsPositionClamper::Reflect(Engine::TypeBuilder<InScreenBoundsPositionClamper>& t) {
    t.Field("_targetTransform", &InScreenBoundsPositionClamper::_targetTransform)
        .Field("_offset", &InScreenBoundsPositionClamper::_offset)
        .Field("_boundSize", &InScreenBoundsPositionClamper::_boundSize)
        .Method("SetPosition", &InScreenBoundsPositionClamper::SetPosition);
}

void InScreenBoundsPositionClamper::Awake() {
    Detail::CentreBoxOnTarget("InScreenBoundsPositionClamper", *this, _targetTransform, _offset, _boundSize);
}

// The screen bounds are fetched on each call, so a changed view takes effect at once. With a
// screen from -10 to 10 in x and a half width of 1, the limits are -9 and 9, and x = 12 becomes 9.
// fabs makes a negative extent count by its size, so it can't widen the limits past the screen.
Engine::Vector3 InScreenBoundsPositionClamper::GetValue(Engine::Vector3 value) {
    const Engine::Bounds screen = Quen::CoreFramework::UtilsModule::Screens::ScreenBounds::GetScreenBounds();
    const Engine::Vector3 low = screen.min(), high = screen.max();
    const float halfX = std::fabs(_boundSize.extents.x), halfY = std::fabs(_boundSize.extents.y);
    return {Detail::ClampAxis(value.x, low.x + halfX, high.x - halfX),
            Detail::ClampAxis(value.y, low.y + halfY, high.y - halfY), value.z};
}

void InScreenBoundsPositionClamper::SetPosition(Engine::Vector2 targetPosition) {
    if (Engine::Transform* target = _targetTransform.Get()) target->SetPosition(GetValue(targetPosition));
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
