#pragma once

#include "engine/tween/Tweener.h"

namespace Engine {
class SpriteRenderer;
}

// Tweens of what renderers draw. Each reads its start value when it starts and dies silently
// with the renderer.
namespace Engine::Tween {

// The alpha of the renderer's colour; red, green and blue keep their values.
Tweener Fade(SpriteRenderer& renderer, float end, float duration);

}  // namespace Engine::Tween
