#pragma once

#include "game/shell/scroll/BaseScroll.h"

namespace Curova::Scrolling {

// The straight-line scroll of the game; its behaviour is the game's ScrollBehaviour.
class Scroll : public BaseScroll {
protected:
    void OnAwake() override;
    void OnInitScrollBehaviour() override;
};

}  // namespace Curova::Scrolling
