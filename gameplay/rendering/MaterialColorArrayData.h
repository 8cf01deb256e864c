#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Material.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::ColorChangers::Datas {

// Where a colour list goes in a material: the colour-array property, the integer property that
// counts the colours in use, and the array's fixed length (at least 1).
class MaterialColorArrayData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<MaterialColorArrayData>& t);

    Engine::Material* Material() const { return _material.Get(); }
    const std::string& ColorArrayName() const { return _colorArrayName; }
    const std::string& ColorArrayCountName() const { return _colorArrayCountName; }
    int MaterialArrayDefaultSize() const { return _materialArrayDefaultSize; }

    void OnLoaded() override;

private:
    Engine::Ref<Engine::Material> _material;
    std::string _colorArrayName;
    std::string _colorArrayCountName;
    int _materialArrayDefaultSize = 16;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers::Datas
