/*
 * Places a layer from the position of the transform it follows, afresh at each call. Since nothing
 * is added up, repeated or skipped calls cause no drift.
 */
#include "game/shell/menu/ScrollContentFollower.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Menu::ScrollFollow {

void ScrollContentFollower::Reflect(Engine::TypeBuilder<ScrollContentFollower>& t) {
    t.Base<Interfaces::IMoveListener>()
        .Field("_currentContent", &ScrollContentFollower::_currentContent)
        .Field("_followSpeed", &ScrollContentFollower::_followSpeed)
        .Field("_offset", &ScrollContentFollower::_offset)
        .Field("_followType", &ScrollContentFollower::_followType);
}

void ScrollContentFollower::FollowContent() {
    Engine::Transform* content = _currentContent.Get();
    const Engine::Transform* followed = _followingContent.Get();
    // Until SetFollowingContent has run there is nothing to follow, and the content stays where it
    // is.
    if (content == nullptr || followed == nullptr) return;
    Engine::Vector3 position = content->position();
    switch (_followType) {
        case Curova::Scrolling::ScrollType::Horizontal:
            // With a speed of 0.5 and an offset of 1, a followed x of 6 gives 4.
            position.x = followed->position().x * _followSpeed + _offset.x;
            break;
        case Curova::Scrolling::ScrollType::Vertical:
            position.y = followed->position().y * _followSpeed + _offset.y;
            break;
        // The position read above is written back unchanged.
        default:
            break;
    }
    content->SetPosition(position);
}

}  // namespace Curova::Menu::ScrollFollow
