/*
 * Forwards colour reads and writes to the referenced rectangle renderer and stores no colour
 * itself.
 */
#include "game/common/motion/RectangleRendererColorProxy.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Common::RectangleRenderer {

void RectangleRendererColorProxy::Reflect(Engine::TypeBuilder<RectangleRendererColorProxy>& t) {
    t.Field("_rectangleRenderer", &RectangleRendererColorProxy::_rectangleRenderer)
        .Method("SetColor", &RectangleRendererColorProxy::SetColor);
}

// With no renderer this gives a default-constructed colour, so a caller cannot tell that case from
// a real colour of the same value.
Engine::Color RectangleRendererColorProxy::GetColor() {
    const RectangleRenderer* renderer = _rectangleRenderer.Get();
    return renderer != nullptr ? renderer->MeshColor() : Engine::Color();
}

void RectangleRendererColorProxy::SetColor(Engine::Color color) {
    if (RectangleRenderer* renderer = _rectangleRenderer.Get()) renderer->SetMeshColor(color);
}

}  // namespace Curova::Common::RectangleRenderer
