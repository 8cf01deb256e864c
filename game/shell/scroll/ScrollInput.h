#pragma once

#include "utils/scroll/ScrollInput.h"

namespace Curova::Scrolling {

// The drag input of the game's scrolls: the kit's, turning drags over this object into world
// points through the main camera.
class ScrollInput final : public ::Scroll::ScrollInput {};

}  // namespace Curova::Scrolling
