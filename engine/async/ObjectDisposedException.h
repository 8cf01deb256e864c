#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Async {

// Use of an object after its Dispose. `objectName` names the object's class.
class ObjectDisposedException : public std::logic_error {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."),
          _objectName(objectName) {}

    const std::string& objectName() const { return _objectName; }

private:
    std::string _objectName;
};

}  // namespace Engine::Async
