/*
 * Gates the start of a drag: a scene event calls Begin by its reflected name, and a permitted
 * position leaves converted through _dragBegin.
 */
#include "gameplay/drag/BeginDrag.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::DragModule {

// Scene data refers to these strings, so renaming one breaks the scenes that use it.
void BeginDrag::Reflect(Engine::TypeBuilder<BeginDrag>& t) {
    t.Field("_filter", &BeginDrag::_filter)
        .Field("_valueTransferer", &BeginDrag::_valueTransferer)
        .Field("_dragBegin", &BeginDrag::_dragBegin)
        .Method("Begin", &BeginDrag::Begin);
}

void BeginDrag::Begin(Engine::Vector2 targetPosition) {
    CoreFramework::TapModule::PassPosition("BeginDrag", *this, _filter, _valueTransferer, _dragBegin,
                                           targetPosition);
}

}  // namespace CoreFramework::DragModule
