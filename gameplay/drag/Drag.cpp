/*
 * Gates the moves of a drag: each call of Dragging is filtered and converted on its own, with no
 * memory of whether the begin was let through.
 */
#include "gameplay/drag/Drag.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::DragModule {

void Drag::Reflect(Engine::TypeBuilder<Drag>& t) {
    t.Field("_filter", &Drag::_filter)
        .Field("_valueTransferer", &Drag::_valueTransferer)
        .Field("_dragging", &Drag::_dragging)
        .Method("Dragging", &Drag::Dragging);
}

// Scenes reach this through the reflected name "Dragging".
void Drag::Dragging(Engine::Vector2 targetPosition) {
    CoreFramework::TapModule::PassPosition("Drag", *this, _filter, _valueTransferer, _dragging,
                                           targetPosition);
}

}  // namespace CoreFramework::DragModule
