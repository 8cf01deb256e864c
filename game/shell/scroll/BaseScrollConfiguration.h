#pragma once

#include "utils/scroll/BaseScrollConfiguration.h"

namespace Curova::Scrolling {

using ScrollType = ::Scroll::ScrollType;

// The tuning of one of the game's scrolls: the kit's configuration, field for field.
class BaseScrollConfiguration final : public ::Scroll::BaseScrollConfiguration {};

}  // namespace Curova::Scrolling
