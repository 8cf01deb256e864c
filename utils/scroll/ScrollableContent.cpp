/*
 * Passes each change to the holder before updating the behaviour, so that the new layout sees the
 * changed views; with the holder gone, only the update runs.
 */
#include "utils/scroll/ScrollableContent.h"

#include "utils/scroll/IContentHolder.h"
#include "utils/scroll/IScrollBehaviour.h"

namespace Scroll {

void ScrollableContent::AddContent(Interfaces::IContentView& view) {
    if (auto* holder = _contentHolder.Get()) holder->AddContent(view);
    _scrollBehaviour.UpdateContent();
}

void ScrollableContent::RemoveContent(Interfaces::IContentView& view) {
    if (auto* holder = _contentHolder.Get()) holder->RemoveContent(view);
    _scrollBehaviour.UpdateContent();
}

}  // namespace Scroll
