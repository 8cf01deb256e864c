#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Quen::SimpleIoC::Exceptions::Detail {

// What the registry's failure types share: a message and the failure that caused it, if any.
class FailureWithInner : public std::runtime_error {
public:
    explicit FailureWithInner(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    // Null when there is none.
    const std::exception_ptr& inner() const { return _inner; }

private:
    std::exception_ptr _inner;
};

}  // namespace Quen::SimpleIoC::Exceptions::Detail
