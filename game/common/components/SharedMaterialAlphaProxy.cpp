/*
 * Reads and writes the alpha of one named colour property on a shared material. Both directions
 * find the material through SharedMaterial, which gives null when there is no renderer.
 */
#include "game/common/components/SharedMaterialAlphaProxy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Curova::Common {

void SharedMaterialAlphaProxy::Reflect(Engine::TypeBuilder<SharedMaterialAlphaProxy>& t) {
    t.Field("_renderer", &SharedMaterialAlphaProxy::_renderer)
        .Field("_fieldName", &SharedMaterialAlphaProxy::_fieldName)
        .Method("SetAlpha", &SharedMaterialAlphaProxy::SetAlpha);
}

Engine::Material* SharedMaterialAlphaProxy::SharedMaterial() const {
    const Engine::Renderer* renderer = _renderer.Get();
    return renderer != nullptr ? renderer->sharedMaterial() : nullptr;
}

float SharedMaterialAlphaProxy::GetAlpha() {
    const Engine::Material* material = SharedMaterial();
    // Gives 0 without a material, the same value as a fully transparent colour, so callers can't
    // tell the two apart.
    return material != nullptr ? material->GetColor(Engine::Shader::PropertyToID(_fieldName)).a : 0.f;
}

void SharedMaterialAlphaProxy::SetAlpha(float value) {
    Engine::Material* material = SharedMaterial();
    if (material == nullptr) return;
    const int property = Engine::Shader::PropertyToID(_fieldName);
    // The current colour is read first so that red, green and blue survive; only alpha is replaced
    // before it is written back.
    Engine::Color color = material->GetColor(property);
    color.a = value;
    material->SetColor(property, color);
}

}  // namespace Curova::Common
