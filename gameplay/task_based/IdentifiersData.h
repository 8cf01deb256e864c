#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/filters/ICompareBehaviour.h"
#include "gameplay/task_based/ObjectIdentifierData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule::Data {

// An authored choice of identifiers, embedded in assets and components. Its three selection
// fields are independent stores: nothing keeps them consistent at run time, and only the selected
// identifiers take part in matching.
class IdentifiersData : public CoreFramework::FiltersModule::ICompareBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<IdentifiersData>& t);

    // True when some selected identifier also occurs in `identifiers`; order and repetitions do
    // not matter, and an empty side never matches.
    bool Compare(std::span<const int> identifiers) const override;

    const Engine::Ref<Data::ObjectIdentifierData>& ObjectIdentifierData() const {
        return _objectIdentifierData;
    }
    const std::vector<int>& SelectedIdentifiers() const { return _selectedIdentifiers; }
    // The selection as a bit mask over the catalogue's object types.
    int SelectedId() const { return _selectedIdMask; }

    void SetData(Engine::Ref<Data::ObjectIdentifierData> data) { _objectIdentifierData = std::move(data); }
    void SetSelectedIdentifiers(std::vector<int> identifiers) {
        _selectedIdentifiers = std::move(identifiers);
    }
    void SetSelectedObjectTypes(std::vector<std::string> objectTypes) {
        _selectedObjectTypes = std::move(objectTypes);
    }
    // Stores `idMask` when 0 <= idMask < 2^n for a catalogue of n types (no catalogue counts as
    // an empty one). 2^n must fit a 32-bit int, so a catalogue of 31 or more types accepts
    // nothing. A refused mask is logged as a warning and the previous mask stays.
    void SetSelectedIdMask(int idMask);

    // Throws std::out_of_range for an index outside the selected object types.
    const std::string& GetSelectedObjectType(int index) const;
    const std::vector<std::string>& GetSelectedObjectTypes() const { return _selectedObjectTypes; }

private:
    Engine::Ref<Data::ObjectIdentifierData> _objectIdentifierData;
    std::vector<int> _selectedIdentifiers;
    int _selectedIdMask = 0;
    std::vector<std::string> _selectedObjectTypes;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
