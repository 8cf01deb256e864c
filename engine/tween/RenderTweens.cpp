/*
 * Fades a sprite by tweening component 3 of its colour, the alpha, through the renderer's own
 * setter, so the other components are left alone.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Detail/PropertyTween.h"

namespace Engine::Tween {

Tweener Fade(SpriteRenderer& renderer, float end, float duration) {
    constexpr const TweenProperty& kAlpha = kComponentProperty<&SpriteRenderer::color, &SpriteRenderer::SetColor, 3>;
    return Detail::PropertyTween(renderer, static_cast<SpriteRenderer*>(&renderer), kAlpha, end, duration);
}

}  // namespace Engine::Tween
