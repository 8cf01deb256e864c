#pragma once

#include "utils/scroll/IContentView.h"

namespace Curova::Scrolling::Interfaces {

using ScrollToTargetCallback = ::Scroll::Interfaces::ScrollToTargetCallback;

// One item of the game's scrolls: the kit's item view, which also hears when it stops being the
// current item.
class IContentView : public ::Scroll::Interfaces::IContentView {
public:
    // At the end of every move, for each item that is not the current one.
    virtual void NotOnCenterPosition() = 0;
};

}  // namespace Curova::Scrolling::Interfaces
