#pragma once

#include <optional>
#include <vector>

#include "framework/behaviours/IValueSetter.h"
#include "gameplay/task_based/Detail/PassCountingModifier.h"
#include "gameplay/task_based/IObjectIdentifier.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule::Data {

// Judges actions against an identifier set at run time instead of the purposes: an action is
// right when the object's identifiers equal the expected ones element by element (same values in
// the same order). The expected identifier survives SetValue of a collection.
class DynamicPurposeOrderModifier
    : public Detail::PassCountingModifier,
      public CoreFramework::CommonBehaviourModule::ValueSetters::IValueSetter<IObjectIdentifier*> {
public:
    static void Reflect(Engine::TypeBuilder<DynamicPurposeOrderModifier>& t);

    using PassCountingModifier::SetValue;
    // Stores a copy of `identifier`'s identifiers as the expected ones (none for null).
    void SetValue(IObjectIdentifier* identifier) override;
    // The expected identifiers, or null before any were set.
    const std::vector<int>* GetCorrectId() const {
        return _correctIdentifier ? &*_correctIdentifier : nullptr;
    }

    // `data` must be an IObjectIdentifier. Without an expected identifier: an error, and false.
    bool CheckPurpose(ITaskPurposeData& data) override;

private:
    std::optional<std::vector<int>> _correctIdentifier;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
