#pragma once

#include <string>
#include <vector>

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule::Data {

// The catalogue of object types of one family of objects: bit i of a selection mask stands for
// entry i of ObjectTypes.
class ObjectIdentifierData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<ObjectIdentifierData>& t);

    const std::string& TypeObjectClass() const { return _typeObjectClass; }
    const std::vector<std::string>& ObjectTypes() const { return _objectTypes; }

    // Fills a catalogue made at run time.
    void DynamicCreate(std::string typeClass, std::vector<std::string> objectsTypes) {
        _typeObjectClass = std::move(typeClass);
        _objectTypes = std::move(objectsTypes);
    }

private:
    std::string _typeObjectClass;
    std::vector<std::string> _objectTypes;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
