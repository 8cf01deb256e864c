#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/utils_module/IProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Providers {

// Hands out _sprite (null when none is set or it was destroyed).
class SpriteProvider
    : public Engine::Behaviour,
      public Quen::CoreFramework::UtilsModule::Providers::IProvider<Engine::SpriteRenderer*> {
public:
    static void Reflect(Engine::TypeBuilder<SpriteProvider>& t);

    Engine::SpriteRenderer* Get() override { return _sprite.Get(); }

private:
    Engine::Ref<Engine::SpriteRenderer> _sprite;
};

}  // namespace CoreFramework::RenderingModule::Providers
