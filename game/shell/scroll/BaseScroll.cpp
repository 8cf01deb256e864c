/*
 * Puts the new ContentHolder on the scroll's own object and returns it as the kit's interface.
 */
#include "game/shell/scroll/BaseScroll.h"

#include "engine/core/GameObject.h"
#include "game/shell/scroll/ContentHolder.h"

namespace Curova::Scrolling {

::Scroll::Interfaces::IContentHolder& BaseScroll::AddContentHolder() {
    return *gameObject().AddComponent<ContentHolder>();
}

}  // namespace Curova::Scrolling
