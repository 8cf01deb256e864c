#pragma once

namespace CoreFramework::FiltersModule {

// Answers whether something is permitted now.
class IFilterBehaviour {
public:
    virtual ~IFilterBehaviour() = default;
    virtual bool IsPermitted() = 0;
};

}  // namespace CoreFramework::FiltersModule
