#pragma once

#include <exception>

namespace Engine::Async {

// Ends an operation that was cancelled through its token. Awaiting a cancelled task rethrows it;
// cancellation is never logged as a failure.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

}  // namespace Engine::Async
