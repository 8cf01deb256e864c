/*
 * Exposes one channel of a rectangle renderer's colour, keeping no copy, so reads reflect changes
 * made elsewhere.
 */
#include "game/common/motion/RectangleRendererAlphaChannelProxy.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common::RectangleRenderer {

void RectangleRendererAlphaChannelProxy::Reflect(Engine::TypeBuilder<RectangleRendererAlphaChannelProxy>& t) {
    t.Field("_rectangleRenderer", &RectangleRendererAlphaChannelProxy::_rectangleRenderer)
        .Method("SetAlpha", &RectangleRendererAlphaChannelProxy::SetAlpha);
}

// Without a renderer the alpha reads as 0, the same as a fully transparent band.
float RectangleRendererAlphaChannelProxy::GetAlpha() {
    const RectangleRenderer* renderer = _rectangleRenderer.Get();
    return renderer != nullptr ? renderer->MeshColor().a : 0.f;
}

void RectangleRendererAlphaChannelProxy::SetAlpha(float value) {
    RectangleRenderer* renderer = _rectangleRenderer.Get();
    if (renderer == nullptr) return;
    // The renderer takes whole colours, so the current one is read, changed and written back.
    Engine::Color color = renderer->MeshColor();
    color.a = value;
    renderer->SetMeshColor(color);
}

}  // namespace Curova::Common::RectangleRenderer
