/*
 * Lets a caller switch a boolean state without knowing the implementing class.
 */
#pragma once

namespace CoreFramework::FiltersModule {

class IBoolStateSetter {
public:
    virtual ~IBoolStateSetter() = default;
    virtual void SetState(bool state) = 0;
};

}  // namespace CoreFramework::FiltersModule
