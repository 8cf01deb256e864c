#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Text {

// A JSON text that does not fit the type asked for, or a value that cannot be written. The
// message starts with the path of the failing value ("$.Params.count: expected an integer ...").
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine::Text
