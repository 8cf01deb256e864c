#pragma once

#include <string>

namespace Engine::Net {

class HttpStatus {
public:
    // The common name of an HTTP status code in PascalCase ("OK", "NotFound",
    // "InternalServerError"), or the code's number as text when it has none.
    static std::string Name(long code);
};

}  // namespace Engine::Net
