/*
 * Passes a sprite or a material on to one sprite renderer. Awake settles which renderer that is,
 * keeping a reference set by content, and both setters then resolve it anew on each call.
 */
#include "framework/behaviours/SpriteRendererMaterialConfigurator.h"

#include "engine/data/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "framework/behaviours/Detail/ConfiguredComponent.h"

namespace CoreFramework::CommonBehaviourModule::SpriteRenderers {
namespace {
// Shared by both setters, so their errors carry the same component name.
constexpr const char* kTag = "SpriteRendererMaterialConfigurator";
}

void SpriteRendererMaterialConfigurator::Reflect(Engine::TypeBuilder<SpriteRendererMaterialConfigurator>& t) {
    t.Field("_mainSpriteRenderer", &SpriteRendererMaterialConfigurator::_mainSpriteRenderer)
        .Method("SetSprite", &SpriteRendererMaterialConfigurator::SetSprite)
        .Method("SetMaterial", &SpriteRendererMaterialConfigurator::SetMaterial);
}

void SpriteRendererMaterialConfigurator::Awake() {
    Detail::TakeOwnComponentIfEmpty(_mainSpriteRenderer, *this);
}

void SpriteRendererMaterialConfigurator::SetSprite(Engine::Sprite* sprite) {
    // Only the renderer is checked; the sprite is handed on as given, null included.
    if (auto* renderer = Detail::ConfiguredOrLog(_mainSpriteRenderer, kTag, *this))
        renderer->SetSprite(sprite);
}

void SpriteRendererMaterialConfigurator::SetMaterial(Engine::Material* material) {
    if (auto* renderer = Detail::ConfiguredOrLog(_mainSpriteRenderer, kTag, *this))
        renderer->SetSharedMaterial(material);
}

}  // namespace CoreFramework::CommonBehaviourModule::SpriteRenderers
