/*
 * Write side of a value: callers hand over a T knowing only this interface.
 */
#pragma once

namespace CoreFramework::CommonBehaviourModule::ValueSetters {

template <class T>
class IValueSetter {
public:
    virtual ~IValueSetter() = default;
    virtual void SetValue(T value) = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::ValueSetters
