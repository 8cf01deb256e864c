#pragma once

#include <exception>
#include <string>

namespace Engine::Async {

// The what() of the exception, or "unknown exception", for log lines.
std::string DescribeFailure(const std::exception_ptr& failure);

}  // namespace Engine::Async
