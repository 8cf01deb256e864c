#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Quen::SimpleIoC::Exceptions {

// A callback waiting for a dependence failed; `inner` (may be null) is what it threw.
class InjectCallbackException : public std::runtime_error {
public:
    explicit InjectCallbackException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

}  // namespace Quen::SimpleIoC::Exceptions
