/*
 * Stores a canvas group's settings and works out the combined effect of the groups above a
 * transform by walking up from it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Mathf.h"

namespace Engine::UI {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

CanvasGroup::Combined CanvasGroup::CombinedFor(const Transform& transform) {
    // Starts from 1, true, true, which is also the answer when no enabled group is found.
    Combined combined;
    for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            combined.alpha *= group->_alpha;
            combined.interactable = combined.interactable && group->_interactable;
            combined.blocksRaycasts = combined.blocksRaycasts && group->_blocksRaycasts;
            // Tested after the group's own values are folded in, so an ignoring group still counts
            // itself while those further along the walk don't.
            if (group->_ignoreParentGroups) return combined;
        }
    }
    return combined;
}

}  // namespace Engine::UI
