/*
 * Fills an empty content list from the object's own tree, then refreshes the holder; a list that
 * already has entries is used as it stands.
 */
#include "game/shell/scroll/ContentHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Curova::Scrolling {
namespace {

void AddActiveTree(Engine::Transform& transform, std::vector<Engine::Ref<Engine::Transform>>& into) {
    // An inactive object ends its whole branch.
    if (!transform.gameObject().activeInHierarchy()) return;
    into.emplace_back(&transform);
    for (int i = 0; i < transform.childCount(); ++i) AddActiveTree(*transform.GetChild(i), into);
}

}  // namespace

void ContentHolder::Awake() {
    if (contents().empty()) AddActiveTree(transform(), contents());
    Refresh();
}

}  // namespace Curova::Scrolling
