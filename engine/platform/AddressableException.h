#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// An addressable operation that failed (unknown key, missing file, wrong type), awaited through
// AsyncOperationHandle::ToTask. what() is the operation's message.
class AddressableException : public std::runtime_error {
public:
    explicit AddressableException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
