/*
 * Chains two position setters on the object's own position: the freezer acts first, and the
 * clamper then gets the result. Both references are checked up front, so a missing one stops the
 * call before either has moved anything.
 */
#include "gameplay/transform/InScreenBoundsByCoordinatePositionClamper.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement {

void InScreenBoundsByCoordinatePositionClamper::Reflect(
    Engine::TypeBuilder<InScreenBoundsByCoordinatePositionClamper>& t) {
    t.Field("_coordinateFreezer", &InScreenBoundsByCoordinatePositionClamper::_coordinateFreezer)
        .Field("_inScreenClamper", &InScreenBoundsByCoordinatePositionClamper::_inScreenClamper)
        .Method("SetPosition", &InScreenBoundsByCoordinatePositionClamper::SetPosition);
}

void InScreenBoundsByCoordinatePositionClamper::SetPosition(Engine::Vector2) {
    if (!_coordinateFreezer || !_inScreenClamper) {
        Engine::Log::Error(!_coordinateFreezer
                               ? "[InScreenBoundsByCoordinatePositionClamper] No coordinate freezer"
                               : "[InScreenBoundsByCoordinatePositionClamper] No screen clamper",
                           this);
        return;
    }
    // Reads the position anew at each call; a value saved before the freezer ran would hand the
    // clamper the old place and could undo the freeze.
    const auto here = [this] {
        const Engine::Vector3 position = transform().position();
        return Engine::Vector2(position.x, position.y);
    };
    _coordinateFreezer->SetPosition(here());
    // The clamper is fetched again because the freezer's call may have run other code in between;
    // if it is gone by now, the clamp is skipped.
    if (IPositionSetter* clamper = _inScreenClamper.Get()) clamper->SetPosition(here());
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement
