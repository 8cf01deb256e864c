#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "gameplay/rendering/IColorizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace RenderingModule::ColorChangers::Proxies {

// The colour property _propertyName of _material (the shared material: every user of it
// changes). Without a material it logs an error, reads clear and writes nothing.
class MaterialColorProxy : public Engine::Behaviour,
                           public CoreFramework::RenderingModule::ColorChangers::IColorizer {
public:
    static void Reflect(Engine::TypeBuilder<MaterialColorProxy>& t);

    Engine::Color GetColor() override;
    void SetColor(Engine::Color color) override;

private:
    Engine::Material* Target();

    Engine::Ref<Engine::Material> _material;
    std::string _propertyName;
};

}  // namespace RenderingModule::ColorChangers::Proxies
