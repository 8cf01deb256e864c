/*
 * Installs the straight-line behaviour on awake, then hands it the root and the content holder.
 */
#include "utils/scroll/Scroll.h"

#include "utils/scroll/ScrollBehaviour.h"

namespace Scroll {

void Scroll::OnAwake() {
    SetScrollBehaviour(std::make_unique<ScrollBehaviour>());
}

void Scroll::OnInitScrollBehaviour() {
    scrollBehaviour()->SetContentRoot(*rootTransform(), *contentHolder());
}

}  // namespace Scroll
