#pragma once

namespace CoreFramework::ActionModule {

// Hands an action to a component.
template <class T>
class IInspectorActionSetter {
public:
    virtual ~IInspectorActionSetter() = default;
    virtual void AddAction(T action) = 0;
};

}  // namespace CoreFramework::ActionModule
