#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/delegates/Delegate.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "utils/scroll/ScrollType.h"

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Engine::UI {
class ContentSizeFitter;
class HorizontalLayoutGroup;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace Engine::UI

namespace Scroll::UI {

class UiInfiniteScroll;
class UiSnapScroll;

// Paging for the UI scroll view on the same object: the pages are the content's children,
// `_offset` apart along the scroll axis; the page within half an offset of the view's origin is
// current. It initialises the UiSnapScroll and UiInfiniteScroll beside it, when present, and
// relays drag begin and end to them. Unless `_initByUser` is set it initialises itself when it
// wakes; page count and offset are read at the first scroll and kept.
class UiScrollBase : public Engine::Behaviour,
                     public Engine::EventSystems::IBeginDragHandler,
                     public Engine::EventSystems::IEndDragHandler {
public:
    static void Reflect(Engine::TypeBuilder<UiScrollBase>& t);

    Engine::Delegate<Engine::EventSystems::PointerEventData&>& beginDrag() { return _beginDrag; }
    Engine::Delegate<Engine::EventSystems::PointerEventData&>& endDrag() { return _endDrag; }

    void Awake() override;
    void OnDestroy() override;
    void OnBeginDrag(Engine::EventSystems::PointerEventData& eventData) override {
        _beginDrag.Invoke(eventData);
    }
    void OnEndDrag(Engine::EventSystems::PointerEventData& eventData) override { _endDrag.Invoke(eventData); }

    // Takes the scroll view and its pages and initialises the optional components. Once.
    void Init();
    // With wrap-around the index wrapped into the pages, else clamped to them.
    int GetId(int index) const;
    void SetCurrentId(int id) { _currentId = GetId(id); }

    int currentId() const { return _currentId; }
    // Half the content's length, and its length: `_offset` times the page count.
    float disableEdge() const { return _disableEdge; }
    float distanceEdge() const { return _distanceEdge; }
    ScrollType scrollType() const { return _scrollType; }
    const std::vector<Engine::Ref<Engine::RectTransform>>& items() const { return _items; }
    Engine::UI::ScrollRect* scrollView() const { return _scrollView.Get(); }
    float offset() const { return _offset; }
    // Keeps the old offset unless `offset` is greater than 0.
    void SetOffset(float offset) {
        if (offset > 0) _offset = offset;
    }

private:
    void Configure();
    void OnScroll(Engine::Vector2 normalizedPosition);

    Engine::Delegate<Engine::EventSystems::PointerEventData&> _beginDrag;
    Engine::Delegate<Engine::EventSystems::PointerEventData&> _endDrag;
    bool _initByUser = false;
    bool _initialized = false;
    int _currentId = 0;
    bool _hasConfigurated = false;
    bool _hasInfinite = false;
    float _offset = 0;
    float _disableEdge = 0;
    float _distanceEdge = 0;
    ScrollType _scrollType = ScrollType::Horizontal;
    Engine::Ref<Engine::UI::ScrollRect> _scrollView;
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<UiSnapScroll> _scrollSnap;
    Engine::Ref<UiInfiniteScroll> _scrollInfinite;
    Engine::Ref<Engine::UI::ContentSizeFitter> _contentFitter;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> _verticalLayout;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> _horizontalLayout;
    std::vector<Engine::Ref<Engine::RectTransform>> _items;
};

}  // namespace Scroll::UI
