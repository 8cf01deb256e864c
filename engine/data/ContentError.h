#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// Bad content: a scene, prefab or data asset that cannot be loaded as written. The message names
// the file, the object, the component and the field; `problems` lists every problem found.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> problems);
    const std::vector<std::string>& problems() const { return _problems; }

private:
    std::vector<std::string> _problems;
};

}  // namespace Engine
