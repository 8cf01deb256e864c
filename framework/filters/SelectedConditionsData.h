#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/TypeBuilder.h"
#include "framework/filters/ObjectTypeData.h"

namespace CoreFramework::FiltersModule::Datas {

// Identifiers chosen from an ObjectTypeData, as a list and as a bit mask of the same choice.
class SelectedConditionsData {
public:
    static void Reflect(Engine::TypeBuilder<SelectedConditionsData>& t) {
        t.Field("_objectTypeData", &SelectedConditionsData::_objectTypeData)
            .Field("_selectedIdConditions", &SelectedConditionsData::_selectedIdConditions)
            .Field("_selectedIdMask", &SelectedConditionsData::_selectedIdMask);
    }

    const std::vector<int>& SelectedIdConditions() const { return _selectedIdConditions; }

private:
    Engine::Ref<ObjectTypeData> _objectTypeData;
    std::vector<int> _selectedIdConditions;
    int _selectedIdMask = 0;
};

}  // namespace CoreFramework::FiltersModule::Datas
