/*
 * Gathers the children of a scroll view's content as pages and tracks which one lies at the view's
 * origin. Init finds the components and pages, then starts the wrap-around and the snap. Scroll
 * changes afterwards reach OnScroll, which has Configure fix the edge distances the first time and
 * then updates the current page. GetId turns any index into a page index, here and for callers.
 */
#include "utils/scroll/UiScrollBase.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "utils/scroll/PositionsAxis.h"
#include "utils/scroll/UiInfiniteScroll.h"
#include "utils/scroll/UiSnapScroll.h"

namespace Scroll::UI {

void UiScrollBase::Reflect(Engine::TypeBuilder<UiScrollBase>& t) {
    t.Field("_initByUser", &UiScrollBase::_initByUser)
        .Field("_offset", &UiScrollBase::_offset)
        .Method("Init", &UiScrollBase::Init);
}

void UiScrollBase::Awake() {
    if (!_initByUser) Init();
}

void UiScrollBase::Init() {
    // Awake and an outside caller may both get here; a second run would add the pages and the
    // listener twice.
    if (_initialized) return;
    _scrollView = GetComponent<Engine::UI::ScrollRect>();
    _scrollSnap = GetComponent<UiSnapScroll>();
    _scrollInfinite = GetComponent<UiInfiniteScroll>();
    Engine::UI::ScrollRect* view = _scrollView.Get();
    // `_initialized` is still unset here, so a later Init can try again.
    if (view == nullptr) return;
    _initialized = true;
    _scrollType = view->vertical() ? ScrollType::Vertical : ScrollType::Horizontal;
    view->onValueChanged().AddListener(this, &UiScrollBase::OnScroll);
    _content = view->content();
    if (Engine::RectTransform* content = _content.Get()) {
        for (int i = 0; i < content->childCount(); ++i) {
            if (auto* page = dynamic_cast<Engine::RectTransform*>(content->GetChild(i)))
                _items.emplace_back(page);
        }
        _verticalLayout = content->GetComponent<Engine::UI::VerticalLayoutGroup>();
        _horizontalLayout = content->GetComponent<Engine::UI::HorizontalLayoutGroup>();
        _contentFitter = content->GetComponent<Engine::UI::ContentSizeFitter>();
    }
    // The pages are in `_items` and `_hasInfinite` is set before either component starts, so GetId
    // already wraps for them.
    if (UiInfiniteScroll* infinite = _scrollInfinite.Get()) {
        _hasInfinite = true;
        infinite->Init();
    }
    if (UiSnapScroll* snap = _scrollSnap.Get()) snap->InitScroll();
}

void UiScrollBase::OnDestroy() {
    if (Engine::UI::ScrollRect* view = _scrollView.Get(); view != nullptr && _initialized) {
        view->onValueChanged().RemoveListener(this, &UiScrollBase::OnScroll);
    }
}

int UiScrollBase::GetId(int index) const {
    const int count = static_cast<int>(_items.size());
    // Returning here avoids a modulo by zero below.
    if (count == 0) return index;
    // `%` keeps the sign in C++: with 5 pages, -6 gives -1, and adding 5 makes it 4; for 7 the sum
    // is 2 + 5, which the second `%` brings back to 2.
    if (_hasInfinite) return ((index % count) + count) % count;
    return Engine::Mathf::Clamp(index, 0, count - 1);
}

void UiScrollBase::Configure() {
    if (_hasConfigurated) return;
    _hasConfigurated = true;
    // Five pages 300 apart give a length of 1500 and a half of 750.
    const float length = _offset * static_cast<float>(_items.size());
    _disableEdge = length * 0.5f;
    _distanceEdge = length;
    if (!_hasInfinite) return;
    // The pages keep the positions the wrap-around gives them.
    if (auto* layout = _verticalLayout.Get()) layout->SetEnabled(false);
    if (auto* layout = _horizontalLayout.Get()) layout->SetEnabled(false);
    if (auto* fitter = _contentFitter.Get()) fitter->SetEnabled(false);
}

void UiScrollBase::OnScroll(Engine::Vector2) {
    Configure();
    const Engine::UI::ScrollRect* view = _scrollView.Get();
    if (view == nullptr || _items.empty()) return;
    // Half the offset that Configure read (750 / 5 = 150), whatever SetOffset has changed since.
    const float halfOffset = _disableEdge / static_cast<float>(_items.size());
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        const Engine::RectTransform* page = _items[i].Get();
        if (page == nullptr) continue;
        Engine::Vector3 local = view->transform().InverseTransformPoint(page->position());
        // The comparison is strict: halfway between two pages neither matches, and `_currentId`
        // keeps its value.
        if (std::fabs(PositionsAxis::GetAxisProp(local, _scrollType)) < halfOffset) _currentId = GetId(i);
    }
}

}  // namespace Scroll::UI
