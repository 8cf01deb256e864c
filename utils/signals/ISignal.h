#pragma once

#include <string>

namespace Utils {

// A signal of the utility hub, known by its hash: the full name of its class.
class ISignal {
public:
    virtual ~ISignal() = default;
    virtual const std::string& Hash() = 0;
};

}  // namespace Utils
