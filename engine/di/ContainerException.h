#pragma once

#include <stdexcept>
#include <string>

namespace Engine::DI {

// A registration that cannot be built or a service that cannot be resolved; the message names
// the types involved.
class ContainerException : public std::runtime_error {
public:
    explicit ContainerException(const std::string& message) : std::runtime_error("[DI] " + message) {}
};

}  // namespace Engine::DI
