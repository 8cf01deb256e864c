/*
 * Exposes the alpha of one material colour property through IRendererAlphaChannel. Both accessors
 * go through Target, which logs a missing material and returns null for them to handle.
 */
#include "gameplay/rendering/MaterialAlphaChannelProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::Faders::Proxies {

void MaterialAlphaChannelProxy::Reflect(Engine::TypeBuilder<MaterialAlphaChannelProxy>& t) {
    t.Field("_material", &MaterialAlphaChannelProxy::_material)
        .Field("_fieldName", &MaterialAlphaChannelProxy::_fieldName)
        .Method("SetAlpha", &MaterialAlphaChannelProxy::SetAlpha);
}

float MaterialAlphaChannelProxy::GetAlpha() {
    Engine::Material* material = Target();
    return material != nullptr ? material->GetColor(_fieldName).a : 0.f;
}

void MaterialAlphaChannelProxy::SetAlpha(float value) {
    Engine::Material* material = Target();
    if (material == nullptr) return;
    // The property is written as a whole colour, so the other components are read first: with
    // (0.2, 0.4, 0.6, 1) stored, SetAlpha(0.5) writes (0.2, 0.4, 0.6, 0.5). The value is passed on
    // as given, without clamping.
    Engine::Color color = material->GetColor(_fieldName);
    color.a = value;
    material->SetColor(_fieldName, color);
}

Engine::Material* MaterialAlphaChannelProxy::Target() {
    Engine::Material* material = _material.Get();
    if (material == nullptr) Engine::Log::Error("[MaterialAlphaChannelProxy] No material", this);
    return material;
}

}  // namespace CoreFramework::RenderingModule::Faders::Proxies
