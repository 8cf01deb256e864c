/*
 * Translates pointer positions into content positions and passes them on through events.
 * BeginScroll has to come first in a drag, because Scroll measures from the two positions it
 * stores; the data is read again on each Scroll.
 */
#include "gameplay/transform/ScrollableObject.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace CoreFramework::TransformModule::ScrollableObjects {

void ScrollableObject::Reflect(Engine::TypeBuilder<ScrollableObject>& t) {
    t.Field("_selfTransform", &ScrollableObject::_selfTransform)
        .Field("_scrollableData", &ScrollableObject::_scrollableData)
        .Field("_onScroll", &ScrollableObject::_onScroll)
        .Field("_onEndScroll", &ScrollableObject::_onEndScroll)
        .Method("BeginScroll", &ScrollableObject::BeginScroll)
        .Method("Scroll", &ScrollableObject::Scroll)
        .Method("EndScroll", &ScrollableObject::EndScroll);
}

void ScrollableObject::BeginScroll(Engine::Vector2 position) {
    const Engine::Transform* content = Content();
    if (content == nullptr) return;
    _contentBeginPosition = {content->position().x, content->position().y};
    _touchPosition = position;
}

// Each call counts from the start of the drag and not from the previous call, so a setter that
// lags behind the pointer does not add up errors.
void ScrollableObject::Scroll(Engine::Vector2 position) {
    _dragPosition = position;
    const Engine::Transform* content = Content();
    const Datas::ScrollableData* data = _scrollableData.Get();
    if (content == nullptr) return;
    if (data == nullptr) {
        Engine::Log::Error("[ScrollableObject] No scrollable data", this);
        return;
    }
    // With the content begun at x 0, the pointer going from 100 to 150 and a multiplier of 0.01,
    // this gives 0 - 50 * 0.01 = -0.5.
    const Engine::Vector2 scrolled =
        _contentBeginPosition - (position - _touchPosition) * data->DragMultiplier();
    const Engine::Vector3 current = content->position();
    _onScroll.Invoke(
        {data->IsHorizontal() ? scrolled.x : current.x, data->IsVertical() ? scrolled.y : current.y});
}

// The pointer position is ignored: listeners get the place the content has really reached, which
// may differ from the last one Scroll asked for.
void ScrollableObject::EndScroll(Engine::Vector2) {
    if (const Engine::Transform* content = Content())
        _onEndScroll.Invoke({content->position().x, content->position().y});
}

const Engine::Transform* ScrollableObject::Content() {
    const Engine::Transform* content = _selfTransform.Get();
    if (content == nullptr) Engine::Log::Error("[ScrollableObject] No transform to scroll", this);
    return content;
}

}  // namespace CoreFramework::TransformModule::ScrollableObjects
