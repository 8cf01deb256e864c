/*
 * Applies a stored colour to a rectangle renderer that is reached through its colour proxy.
 */
#include "game/common/motion/RectangleColorSetter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common::RectangleRenderer {

void RectangleColorSetter::Reflect(Engine::TypeBuilder<RectangleColorSetter>& t) {
    t.Field("_proxy", &RectangleColorSetter::_proxy)
        .Field("_color", &RectangleColorSetter::_color)
        .Method("SetColor", &RectangleColorSetter::SetColor);
}

// Does nothing when the proxy is missing or has no renderer. Otherwise all four channels are
// replaced, alpha included.
void RectangleColorSetter::SetColor() {
    const RectangleRendererColorProxy* proxy = _proxy.Get();
    if (RectangleRenderer* renderer = proxy != nullptr ? proxy->Renderer() : nullptr) renderer->SetMeshColor(_color);
}

}  // namespace Curova::Common::RectangleRenderer
