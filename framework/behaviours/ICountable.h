#pragma once

#include "framework/behaviours/IResettableBehaviour.h"

namespace CoreFramework::CommonBehaviourModule::Counters {

// A count towards a target.
class ICountable : public Resettables::IResettableBehaviour {
public:
    virtual void SetMaxValue(int value) = 0;
    virtual void AddValue(int value) = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::Counters
