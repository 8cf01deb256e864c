/*
 * Installs the wheel behaviour on awake, then hands that same behaviour the root and the content
 * holder.
 */
#include "utils/scroll/RoundScroll.h"

#include "utils/scroll/RoundScrollBehaviour.h"

namespace Scroll::RoundScroll {

void RoundScroll::OnAwake() {
    SetScrollBehaviour(std::make_unique<RoundScrollBehaviour>());
}

void RoundScroll::OnInitScrollBehaviour() {
    scrollBehaviour()->SetContentRoot(*rootTransform(), *contentHolder());
}

}  // namespace Scroll::RoundScroll
