/*
 * Tweens a canvas group's alpha through lambdas that hold a raw pointer to it, so SetTarget is
 * what ties the tween's life to the group.
 */
#include "parents/screens/CanvasGroupFade.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Molarix::UI {

Engine::Tween::Tweener FadeAlpha(Engine::UI::CanvasGroup& group, float to, float duration) {
    Engine::UI::CanvasGroup* target = &group;
    return Engine::Tween::To([target] { return target->alpha(); }, [target](float alpha) { target->SetAlpha(alpha); },
                             to, duration)
        .SetTarget(group);
}

}  // namespace Molarix::UI
