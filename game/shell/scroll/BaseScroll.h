#pragma once

#include "utils/scroll/BaseScroll.h"

namespace Curova::Scrolling {

// The scroll component of the game's scrolls: the kit's (configuration, root, drag input, set up
// when it wakes unless the configuration says otherwise); an object without a holder gets the
// game's ContentHolder.
class BaseScroll : public ::Scroll::BaseScroll {
protected:
    ::Scroll::Interfaces::IContentHolder& AddContentHolder() override;
};

}  // namespace Curova::Scrolling
