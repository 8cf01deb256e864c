#pragma once

#include "utils/scroll/BaseScroll.h"

namespace Scroll::RoundScroll {

// The wheel scroll component; its behaviour is a RoundScrollBehaviour.
class RoundScroll : public BaseScroll {
protected:
    void OnAwake() override;
    void OnInitScrollBehaviour() override;
};

}  // namespace Scroll::RoundScroll
