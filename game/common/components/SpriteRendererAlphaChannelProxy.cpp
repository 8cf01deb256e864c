/*
 * Presents a list of sprite renderers as one alpha value: reading uses the first entry, writing
 * goes to the whole list.
 */
#include "game/common/components/SpriteRendererAlphaChannelProxy.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common {

void SpriteRendererAlphaChannelProxy::Reflect(Engine::TypeBuilder<SpriteRendererAlphaChannelProxy>& t) {
    t.Field("_renderers", &SpriteRendererAlphaChannelProxy::_renderers)
        .Method("SetAlpha", &SpriteRendererAlphaChannelProxy::SetAlpha);
}

float SpriteRendererAlphaChannelProxy::GetAlpha() {
    // An empty list or an empty first slot reads as 0, even if later slots are filled.
    const Engine::SpriteRenderer* first = _renderers.empty() ? nullptr : _renderers.front().Get();
    return first != nullptr ? first->color().a : 0.f;
}

void SpriteRendererAlphaChannelProxy::SetAlpha(float value) {
    for (const auto& renderer : _renderers) {
        Engine::SpriteRenderer* sprite = renderer.Get();
        if (sprite == nullptr) continue;
        // Starts from each sprite's own colour, so differing tints are kept while alphas of 1 and
        // 0.5 both become the new value.
        Engine::Color color = sprite->color();
        color.a = value;
        sprite->SetColor(color);
    }
}

}  // namespace Curova::Common
