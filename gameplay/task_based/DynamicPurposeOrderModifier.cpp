/*
 * Compares each action with a run-time list of identifiers and counts the matches, while the
 * inherited counter decides when the task is passed.
 */
#include "gameplay/task_based/DynamicPurposeOrderModifier.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

void DynamicPurposeOrderModifier::Reflect(Engine::TypeBuilder<DynamicPurposeOrderModifier>& t) {
    using SetIdentifier = void (DynamicPurposeOrderModifier::*)(IObjectIdentifier*);
    // The cast picks the overload taking an identifier; the collection overload has the same name.
    t.Base<IPurposeOrderModifier>().Method(
        "SetValue", static_cast<SetIdentifier>(&DynamicPurposeOrderModifier::SetValue));
}

void DynamicPurposeOrderModifier::SetValue(IObjectIdentifier* identifier) {
    if (identifier == nullptr) {
        _correctIdentifier.reset();
        return;
    }
    // The span is valid only while the identifier lives unchanged, hence the copy. The count of
    // passed actions is left as it was.
    const auto identifiers = identifier->Identifiers();
    _correctIdentifier.emplace(identifiers.begin(), identifiers.end());
}

bool DynamicPurposeOrderModifier::CheckPurpose(ITaskPurposeData& data) {
    if (!_correctIdentifier) {
        Engine::Log::Error("[DynamicPurposeOrderModifier] '" + name() + "' has no expected identifier", this);
        return false;
    }
    // With {1, 2} expected, {1, 2} matches but {2, 1} and {1} do not.
    if (!std::ranges::equal(data.GetData<IObjectIdentifier>().Identifiers(), *_correctIdentifier))
        return false;
    ++_passedCount;
    return true;
}

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
