#pragma once

#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::FiltersModule::Datas {

// The names of a set of object types, offered for selection in content.
class ObjectTypeData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<ObjectTypeData>& t) {
        t.Field("_typeObjectClass", &ObjectTypeData::_typeObjectClass)
            .Field("_objectTypes", &ObjectTypeData::_objectTypes);
    }

    const std::string& TypeObjectClass() const { return _typeObjectClass; }
    const std::vector<std::string>& ObjectTypes() const { return _objectTypes; }

private:
    std::string _typeObjectClass;
    std::vector<std::string> _objectTypes;
};

}  // namespace CoreFramework::FiltersModule::Datas
