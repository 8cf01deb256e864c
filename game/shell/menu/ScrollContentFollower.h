#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/shell/menu/IMoveListener.h"
#include "game/shell/scroll/BaseScrollConfiguration.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu::ScrollFollow {

// Moves `_currentContent` along with the followed transform on one axis: its world x (for
// Horizontal) or y (Vertical) becomes the followed one's times `_followSpeed` plus the matching
// component of `_offset`; its other coordinates stay. A speed below 1 makes a parallax layer
// that moves slower than the row. Rounded follows nothing.
class ScrollContentFollower : public Engine::Behaviour, public Interfaces::IMoveListener {
public:
    static void Reflect(Engine::TypeBuilder<ScrollContentFollower>& t);

    void SetFollowingContent(Engine::Transform& content) override { _followingContent = &content; }
    void FollowContent() override;

private:
    Engine::Ref<Engine::Transform> _currentContent;
    float _followSpeed = 1;
    Engine::Vector3 _offset;
    Curova::Scrolling::ScrollType _followType = Curova::Scrolling::ScrollType::Horizontal;
    Engine::Ref<Engine::Transform> _followingContent;
};

}  // namespace Curova::Menu::ScrollFollow
