/*
 * Creates the ScrollBehaviour on waking, then hands it the root and the holder when the behaviour
 * is initialised.
 */
#include "game/shell/scroll/Scroll.h"

#include "game/shell/scroll/ScrollBehaviour.h"

namespace Curova::Scrolling {

void Scroll::OnAwake() {
    SetScrollBehaviour(std::make_unique<ScrollBehaviour>());
}

void Scroll::OnInitScrollBehaviour() {
    scrollBehaviour()->SetContentRoot(*rootTransform(), *contentHolder());
}

}  // namespace Curova::Scrolling
