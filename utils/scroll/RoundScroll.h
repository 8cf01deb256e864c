#pragma once

#include "utils/scroll/BaseScroll.h"

namespace Scroll::RoundScroll {

// The wheel scroll component; its behaviour is a RoundScrollBehaviour.
class RoundScroll final : public BaseScroll {
protected:
    void OnAwake() override;
};

}  // namespace Scroll::RoundScroll
