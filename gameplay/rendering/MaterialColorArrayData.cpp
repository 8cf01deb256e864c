/*
 * Registers the asset's fields and corrects the array length in OnLoaded.
 */
#include "gameplay/rendering/MaterialColorArrayData.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::RenderingModule::ColorChangers::Datas {

void MaterialColorArrayData::Reflect(Engine::TypeBuilder<MaterialColorArrayData>& t) {
    t.Field("_material", &MaterialColorArrayData::_material)
        .Field("_colorArrayName", &MaterialColorArrayData::_colorArrayName)
        .Field("_colorArrayCountName", &MaterialColorArrayData::_colorArrayCountName)
        .Field("_materialArrayDefaultSize", &MaterialColorArrayData::_materialArrayDefaultSize);
}

void MaterialColorArrayData::OnLoaded() {
    // Both 0 and -3 become 1, while 16 stays. MaterialColorArraySetter casts this length to
    // std::size_t, where a negative number would turn into a huge size that its length check could
    // not catch.
    if (_materialArrayDefaultSize < 1) {
        Engine::Log::Error("[MaterialColorArrayData] _materialArrayDefaultSize must be at least 1; 1 is used",
                           this);
        _materialArrayDefaultSize = 1;
    }
}

}  // namespace CoreFramework::RenderingModule::ColorChangers::Datas
