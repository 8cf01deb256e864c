#pragma once

#include <span>

namespace CoreFramework::FiltersModule {

// The identifiers of an object.
class IObjectIdentifier {
public:
    virtual ~IObjectIdentifier() = default;
    virtual std::span<const int> Identifiers() const = 0;
};

}  // namespace CoreFramework::FiltersModule
