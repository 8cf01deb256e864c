/*
 * Gates the end of a drag: End filters and converts the release position by itself, so a filter
 * that closes during the drag also holds back _dragEnd.
 */
#include "gameplay/drag/EndDrag.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::DragModule {

// These strings are the keys and method name used in scene data.
void EndDrag::Reflect(Engine::TypeBuilder<EndDrag>& t) {
    t.Field("_filter", &EndDrag::_filter)
        .Field("_valueTransferer", &EndDrag::_valueTransferer)
        .Field("_dragEnd", &EndDrag::_dragEnd)
        .Method("End", &EndDrag::End);
}

void EndDrag::End(Engine::Vector2 targetPosition) {
    CoreFramework::TapModule::PassPosition("EndDrag", *this, _filter, _valueTransferer, _dragEnd,
                                           targetPosition);
}

}  // namespace CoreFramework::DragModule
