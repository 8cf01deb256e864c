/*
 * Gives one material colour property the IColorizer interface, so a ColorsChanger can list it
 * among its colorizers. SetColor writes the colour directly, where MaterialColorSmoothChanger
 * starts a tween.
 */
#include "gameplay/rendering/MaterialColorProxy.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace RenderingModule::ColorChangers::Proxies {

void MaterialColorProxy::Reflect(Engine::TypeBuilder<MaterialColorProxy>& t) {
    t.Field("_material", &MaterialColorProxy::_material)
        .Field("_propertyName", &MaterialColorProxy::_propertyName)
        .Method("SetColor", &MaterialColorProxy::SetColor);
}

Engine::Color MaterialColorProxy::GetColor() {
    Engine::Material* material = Target();
    return material != nullptr ? material->GetColor(_propertyName) : Engine::Color::clear;
}

void MaterialColorProxy::SetColor(Engine::Color color) {
    if (Engine::Material* material = Target()) material->SetColor(_propertyName, color);
}

// Both accessors come through here, so a missing material is reported in one place, and a null
// result means there is nothing to read or write.
Engine::Material* MaterialColorProxy::Target() {
    Engine::Material* material = _material.Get();
    if (material == nullptr) Engine::Log::Error("[MaterialColorProxy] No material", this);
    return material;
}

}  // namespace RenderingModule::ColorChangers::Proxies
