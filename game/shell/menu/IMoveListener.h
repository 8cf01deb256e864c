#pragma once

namespace Engine {
class Transform;
}

namespace Curova::Menu::Interfaces {

// Something that moves along with the carousel's row.
class IMoveListener {
public:
    virtual ~IMoveListener() = default;

    // The transform it follows (the row's content root).
    virtual void SetFollowingContent(Engine::Transform& content) = 0;
    // Called after every move of the row.
    virtual void FollowContent() = 0;
};

}  // namespace Curova::Menu::Interfaces
