#pragma once

namespace CoreFramework::ActionModule {

// A running behaviour around an action, started and stopped on request.
class IActionBehaviour {
public:
    virtual ~IActionBehaviour() = default;
    virtual void BeginAction() = 0;
    virtual void EndAction() = 0;
};

}  // namespace CoreFramework::ActionModule
