#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/behaviours/ISpriteConfigure.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::SpriteRenderers {

// Sets the sprite and material of _mainSpriteRenderer, which defaults to the sprite renderer on
// the same object. Setting without a renderer logs an error.
class SpriteRendererMaterialConfigurator : public Engine::Behaviour, public ISpriteConfigure {
public:
    static void Reflect(Engine::TypeBuilder<SpriteRendererMaterialConfigurator>& t);

    void Awake() override;
    Engine::SpriteRenderer* GetValue() override { return _mainSpriteRenderer.Get(); }
    void SetSprite(Engine::Sprite* sprite) override;
    void SetMaterial(Engine::Material* material) override;

private:
    Engine::Ref<Engine::SpriteRenderer> _mainSpriteRenderer;
};

}  // namespace CoreFramework::CommonBehaviourModule::SpriteRenderers
