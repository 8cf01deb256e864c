/*
 * Connects a carousel to the listeners that move with it. Awake hands over the root and
 * subscribes, each content move then calls FollowContent, and OnDestroy unsubscribes.
 */
#include "game/shell/menu/ScrollFollowWrapperManual.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "game/shell/menu/IMoveListener.h"
#include "game/shell/menu/MenuScroll.h"

namespace Curova::Menu::ScrollFollow {

void ScrollFollowWrapperManual::Reflect(Engine::TypeBuilder<ScrollFollowWrapperManual>& t) {
    t.Field("_moveListeners", &ScrollFollowWrapperManual::_moveListeners)
        .Field("_scroll", &ScrollFollowWrapperManual::_scroll);
}

void ScrollFollowWrapperManual::Awake() {
    Scrolling::MenuScroll* scroll = _scroll.Get();
    Engine::Transform* root = scroll != nullptr ? scroll->rootTransform() : nullptr;
    if (root == nullptr) {
        Engine::Log::Error("[ScrollFollowWrapperManual] Needs a carousel with its content root", this);
        return;
    }
    // The root is handed out before subscribing, so the first event finds the listeners ready.
    for (const auto& listener : _moveListeners) {
        if (Interfaces::IMoveListener* live = listener.Get()) live->SetFollowingContent(*root);
    }
    scroll->ContentMoveHandle().Add(this, &ScrollFollowWrapperManual::FollowContent);
    // Keeps the carousel actually subscribed to. It stays empty if Awake gave up, and OnDestroy
    // then has nothing to remove.
    _subscribedScroll = scroll;
}

void ScrollFollowWrapperManual::OnDestroy() {
    if (Scrolling::MenuScroll* scroll = _subscribedScroll.Get()) {
        scroll->ContentMoveHandle().Remove(this, &ScrollFollowWrapperManual::FollowContent);
    }
}

void ScrollFollowWrapperManual::FollowContent() {
    for (const auto& listener : _moveListeners) {
        // References are checked at each move, so a listener that has gone is skipped and the rest
        // still follow.
        if (Interfaces::IMoveListener* live = listener.Get()) live->FollowContent();
    }
}

}  // namespace Curova::Menu::ScrollFollow
