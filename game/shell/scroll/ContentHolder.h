#pragma once

#include "utils/scroll/ContentHolder.h"

namespace Curova::Scrolling {

// The items of one of the game's scrolls, in order, each view held once. With nothing listed in
// `_contents` it takes, when it wakes, every active object of its own tree (itself first, depth
// first) and holds the item views among them.
class ContentHolder final : public ::Scroll::ContentHolder {
public:
    void Awake() override;
};

}  // namespace Curova::Scrolling
