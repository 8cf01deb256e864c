#pragma once

#include <span>

namespace CoreFramework::FiltersModule {

// Compares a set of identifiers with one held by the implementer.
class ICompareBehaviour {
public:
    virtual ~ICompareBehaviour() = default;
    virtual bool Compare(std::span<const int> identifiers) const = 0;
};

}  // namespace CoreFramework::FiltersModule
