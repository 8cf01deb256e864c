#pragma once

#include "engine/core/Ref.h"
#include "utils/scroll/IScrollableContent.h"

namespace Scroll::Interfaces {
class IContentHolder;
class IScrollBehaviour;
}  // namespace Scroll::Interfaces

namespace Scroll {

// Adds a view to the holder or removes it, then has the behaviour lay the items out again. The
// behaviour must outlive this object (both belong to one scroll component).
class ScrollableContent final : public Interfaces::IScrollableContent {
public:
    ScrollableContent(Interfaces::IContentHolder& contentHolder,
                      Interfaces::IScrollBehaviour& scrollBehaviour)
        : _scrollBehaviour(scrollBehaviour), _contentHolder(&contentHolder) {}

    void AddContent(Interfaces::IContentView& view) override;
    void RemoveContent(Interfaces::IContentView& view) override;

private:
    Interfaces::IScrollBehaviour& _scrollBehaviour;
    Engine::Ref<Interfaces::IContentHolder> _contentHolder;
};

}  // namespace Scroll
