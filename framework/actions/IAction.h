#pragma once

namespace CoreFramework::ActionModule {

// Something to do, performed on request; editor wiring decides what performing it means.
class IAction {
public:
    virtual ~IAction() = default;
    virtual void DoAction() = 0;
};

}  // namespace CoreFramework::ActionModule
