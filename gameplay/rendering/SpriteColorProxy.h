#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/rendering/IColorizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace RenderingModule::ColorChangers::Proxies {

// The colour of a sprite renderer. Without one it logs an error, reads clear and writes nothing.
class SpriteColorProxy : public Engine::Behaviour,
                         public CoreFramework::RenderingModule::ColorChangers::IColorizer {
public:
    static void Reflect(Engine::TypeBuilder<SpriteColorProxy>& t);

    Engine::Color GetColor() override;
    void SetColor(Engine::Color color) override;

private:
    Engine::SpriteRenderer* Target();

    Engine::Ref<Engine::SpriteRenderer> _sprite;
};

}  // namespace RenderingModule::ColorChangers::Proxies
