/*
 * Keeps one ordered list of item views, merging views added in code with those found on the
 * transforms listed in content. Reading the views runs Refresh first, so the returned copy has no
 * destroyed entries and includes newly found views at its end.
 */
#include "utils/scroll/ContentHolder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace Scroll {

using Interfaces::IContentView;

void ContentHolder::Reflect(Engine::TypeBuilder<ContentHolder>& t) {
    t.Base<Interfaces::IContentHolder>().Field("_contents", &ContentHolder::_contents);
}

bool ContentHolder::Holds(const IContentView& view) const {
    return std::any_of(_contentViewList.begin(), _contentViewList.end(),
                       [&view](const Engine::Ref<IContentView>& held) { return held.Get() == &view; });
}

void ContentHolder::Refresh() {
    std::erase_if(_contentViewList, [](const Engine::Ref<IContentView>& view) { return !view; });
    // Must come before the loop, which dereferences each item without a check.
    std::erase_if(_contents, [](const Engine::Ref<Engine::Transform>& item) { return !item; });
    for (const auto& item : _contents) {
        // An item without a view is skipped but stays in `_contents`, so it joins at a later
        // refresh once it has one.
        if (auto* view = item->GetComponent<IContentView>(); view != nullptr && !Holds(*view)) {
            _contentViewList.emplace_back(view);
        }
    }
}

void ContentHolder::AddContent(IContentView& view) {
    if (!Holds(view)) _contentViewList.emplace_back(&view);
}

void ContentHolder::RemoveContent(IContentView& view) {
    const auto held = std::find_if(_contentViewList.begin(), _contentViewList.end(),
                                   [&view](const Engine::Ref<IContentView>& h) { return h.Get() == &view; });
    if (held != _contentViewList.end()) _contentViewList.erase(held);
    std::erase_if(_contents, [&view](const Engine::Ref<Engine::Transform>& item) {
        // Items may have been destroyed since the last Refresh, hence the null test before the
        // lookup.
        return item && item->GetComponent<IContentView>() == &view;
    });
}

std::vector<Engine::Ref<IContentView>> ContentHolder::GetContentViews() {
    Refresh();
    return _contentViewList;
}

}  // namespace Scroll
