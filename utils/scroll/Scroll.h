#pragma once

#include "utils/scroll/BaseScroll.h"

namespace Scroll {

// The straight-line scroll component; its behaviour is a ScrollBehaviour.
class Scroll final : public BaseScroll {
protected:
    void OnAwake() override;
};

}  // namespace Scroll
