/*
 * Read side of a value: callers fetch a T knowing only this interface.
 */
#pragma once

namespace CoreFramework::CommonBehaviourModule::ValueSetters {

template <class T>
class IValueGetter {
public:
    virtual ~IValueGetter() = default;
    virtual T GetValue() = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::ValueSetters
