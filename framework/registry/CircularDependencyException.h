#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Quen::SimpleIoC::Exceptions {

// Dependences that need each other; `inner` (may be null) is the failure that revealed it. The
// registry itself never raises it.
class CircularDependencyException : public std::runtime_error {
public:
    explicit CircularDependencyException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

}  // namespace Quen::SimpleIoC::Exceptions
