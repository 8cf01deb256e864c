#pragma once

namespace CoreFramework::CommonBehaviourModule::Resettables {

// Returns to the initial state.
class IResettableBehaviour {
public:
    virtual ~IResettableBehaviour() = default;
    virtual void ResetToDefault() = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::Resettables
