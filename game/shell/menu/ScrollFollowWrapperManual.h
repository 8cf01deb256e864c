#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Menu {

namespace Interfaces {
class IMoveListener;
}
namespace Scrolling {
class MenuScroll;
}

namespace ScrollFollow {

// Hands the carousel's row to its move listeners when it wakes and has them follow every move
// of the row, in their order, while both live.
class ScrollFollowWrapperManual : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ScrollFollowWrapperManual>& t);

    void Awake() override;
    void OnDestroy() override;

private:
    void FollowContent();

    std::vector<Engine::Ref<Interfaces::IMoveListener>> _moveListeners;
    Engine::Ref<Scrolling::MenuScroll> _scroll;
    Engine::Ref<Scrolling::MenuScroll> _subscribedScroll;
};

}  // namespace ScrollFollow
}  // namespace Curova::Menu
