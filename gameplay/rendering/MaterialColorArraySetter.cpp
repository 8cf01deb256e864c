/*
 * Uploads a colour list of varying length to a material array of fixed length. SetValue finds the
 * material through the data asset, compares the lengths, pads the list and then writes the array
 * and its count. The checks come before the first write, so a rejected call changes neither
 * property.
 */
#include "gameplay/rendering/MaterialColorArraySetter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::ColorChangers {

void MaterialColorArraySetter::Reflect(Engine::TypeBuilder<MaterialColorArraySetter>& t) {
    t.Field("_colorArrayData", &MaterialColorArraySetter::_colorArrayData)
        .Method("SetValue", &MaterialColorArraySetter::SetValue);
}

void MaterialColorArraySetter::SetValue(std::vector<Engine::Color> value) {
    const Datas::MaterialColorArrayData* data = _colorArrayData.Get();
    Engine::Material* material = data != nullptr ? data->Material() : nullptr;
    if (material == nullptr) {
        Engine::Log::Error(data == nullptr
                               ? "[MaterialColorArraySetter] No colour array data"
                               : "[MaterialColorArraySetter] The colour array data has no material",
                           this);
        return;
    }
    const auto size = static_cast<std::size_t>(data->MaterialArrayDefaultSize());
    if (value.size() > size) {
        Engine::Log::Error("[MaterialColorArraySetter] " + std::to_string(value.size()) +
                               " colours do not fit the material's array of " + std::to_string(size),
                           this);
        return;
    }
    // Must be taken before the padding: for 3 colours and a length of 16 it is 3, while
    // value.size() is 16 afterwards. An empty list gives 16 clear entries and a count of 0.
    const int count = static_cast<int>(value.size());
    value.resize(size, Engine::Color::clear);
    material->SetColorArray(data->ColorArrayName(), std::move(value));
    material->SetInt(data->ColorArrayCountName(), count);
}

}  // namespace CoreFramework::RenderingModule::ColorChangers
