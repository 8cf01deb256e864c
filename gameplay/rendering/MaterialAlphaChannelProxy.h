#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "gameplay/rendering/IRendererAlphaChannel.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::Faders::Proxies {

// The alpha of the colour property _fieldName of _material (the shared material: every user of
// it changes); writing keeps red, green and blue. Without a material it logs an error, reads 0
// and writes nothing.
class MaterialAlphaChannelProxy : public Engine::Behaviour, public IRendererAlphaChannel {
public:
    static void Reflect(Engine::TypeBuilder<MaterialAlphaChannelProxy>& t);

    float GetAlpha() override;
    void SetAlpha(float value) override;

private:
    Engine::Material* Target();

    Engine::Ref<Engine::Material> _material;
    std::string _fieldName;
};

}  // namespace CoreFramework::RenderingModule::Faders::Proxies
