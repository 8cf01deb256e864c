#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/behaviours/IValueSetter.h"
#include "framework/utils_module/IProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Sprites {

// Copies the sprite of the renderer it is given to the renderer _spriteProvider hands out. Without
// a provider, a target or a source it logs an error and changes nothing.
class SpriteChanger : public Engine::Behaviour,
                      public CommonBehaviourModule::ValueSetters::IValueSetter<Engine::SpriteRenderer*> {
public:
    static void Reflect(Engine::TypeBuilder<SpriteChanger>& t);

    void SetValue(Engine::SpriteRenderer* value) override;

private:
    Engine::Ref<Quen::CoreFramework::UtilsModule::Providers::IProvider<Engine::SpriteRenderer*>>
        _spriteProvider;
};

}  // namespace CoreFramework::RenderingModule::Sprites
