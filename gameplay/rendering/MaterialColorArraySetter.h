#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/behaviours/IValueSetter.h"
#include "gameplay/rendering/MaterialColorArrayData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::RenderingModule::ColorChangers {

// Writes a colour list into the material of _colorArrayData: the colour-array property becomes
// the given colours followed by clear (0, 0, 0, 0) up to MaterialArrayDefaultSize entries, and the
// count property the number of given colours. More colours than the array holds, or missing data
// or material, is an error: it is logged and the material is left untouched.
class MaterialColorArraySetter
    : public Engine::Behaviour,
      public CommonBehaviourModule::ValueSetters::IValueSetter<std::vector<Engine::Color>> {
public:
    static void Reflect(Engine::TypeBuilder<MaterialColorArraySetter>& t);

    void SetValue(std::vector<Engine::Color> value) override;

private:
    Engine::Ref<Datas::MaterialColorArrayData> _colorArrayData;
};

}  // namespace CoreFramework::RenderingModule::ColorChangers
