/*
 * Binds the press gate for scene data and leaves filtering, conversion and error reporting to
 * PassPosition.
 */
#include "gameplay/tap/PointerDown.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace TapModule {

void PointerDown::Reflect(Engine::TypeBuilder<PointerDown>& t) {
    t.Field("_filter", &PointerDown::_filter)
        .Field("_valueTransferer", &PointerDown::_valueTransferer)
        .Field("_pointingDown", &PointerDown::_pointingDown)
        .Method("PointingDown", &PointerDown::PointingDown);
}

void PointerDown::PointingDown(Engine::Vector2 targetPosition) {
    // The tag becomes the "[PointerDown]" prefix of a logged error, and the gate itself is the
    // log's context.
    CoreFramework::TapModule::PassPosition("PointerDown", *this, _filter, _valueTransferer, _pointingDown,
                                           targetPosition);
}

}  // namespace TapModule
