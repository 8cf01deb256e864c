#pragma once

#include "engine/tween/Tweener.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Molarix::UI {

// A tween of the group's alpha from its current value to `to` over `duration` seconds (default
// ease); it dies with the group.
Engine::Tween::Tweener FadeAlpha(Engine::UI::CanvasGroup& group, float to, float duration);

}  // namespace Molarix::UI
