#pragma once

#include "utils/scroll/BaseScroll.h"

namespace Scroll {

// The straight-line scroll component; its behaviour is a ScrollBehaviour.
class Scroll : public BaseScroll {
protected:
    void OnAwake() override;
    void OnInitScrollBehaviour() override;
};

}  // namespace Scroll
