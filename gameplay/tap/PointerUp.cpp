/*
 * Binds the release gate for scene data and passes each release through PassPosition.
 */
#include "gameplay/tap/PointerUp.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace TapModule {

void PointerUp::Reflect(Engine::TypeBuilder<PointerUp>& t) {
    // The release event is bound under "_pointingDown", so scene data for this gate must use that
    // key too.
    t.Field("_filter", &PointerUp::_filter)
        .Field("_valueTransferer", &PointerUp::_valueTransferer)
        .Field("_pointingDown", &PointerUp::_pointingDown)
        .Method("PointingUp", &PointerUp::PointingUp);
}

void PointerUp::PointingUp(Engine::Vector2 targetPosition) {
    CoreFramework::TapModule::PassPosition("PointerUp", *this, _filter, _valueTransferer, _pointingDown,
                                           targetPosition);
}

}  // namespace TapModule
