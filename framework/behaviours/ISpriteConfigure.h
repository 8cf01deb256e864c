#pragma once

#include "framework/behaviours/IValueGetter.h"

namespace Engine {
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace CoreFramework::CommonBehaviourModule::SpriteRenderers {

// Exposes a sprite renderer for setting its sprite and material; GetValue returns it (null when
// missing).
class ISpriteConfigure : public ValueSetters::IValueGetter<Engine::SpriteRenderer*> {
public:
    virtual void SetSprite(Engine::Sprite* sprite) = 0;
    virtual void SetMaterial(Engine::Material* material) = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::SpriteRenderers
