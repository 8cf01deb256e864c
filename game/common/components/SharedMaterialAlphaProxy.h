#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "gameplay/rendering/IRendererAlphaChannel.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// The alpha of the colour property _fieldName of the renderer's shared material: a change shows
// on every renderer that shares the material.
class SharedMaterialAlphaProxy : public Engine::Behaviour,
                                 public CoreFramework::RenderingModule::Faders::IRendererAlphaChannel {
public:
    static void Reflect(Engine::TypeBuilder<SharedMaterialAlphaProxy>& t);

    float GetAlpha() override;
    void SetAlpha(float value) override;

private:
    Engine::Material* SharedMaterial() const;

    Engine::Ref<Engine::Renderer> _renderer;
    std::string _fieldName = "_Color";
};

}  // namespace Curova::Common
