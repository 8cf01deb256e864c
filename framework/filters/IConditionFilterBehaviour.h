#pragma once

#include "framework/filters/IFilterBehaviour.h"

namespace CoreFramework::FiltersModule {

// A filter whose answer depends on the event's condition, handed over just before the question.
template <class T>
class IConditionFilterBehaviour : public IFilterBehaviour {
public:
    virtual void SetCondition(T condition) = 0;
};

}  // namespace CoreFramework::FiltersModule
