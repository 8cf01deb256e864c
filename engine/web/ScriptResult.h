#pragma once

#include <string>

namespace Engine::Web {

// The outcome of one script evaluation in a page: on success the completion value's text (a
// string as it is, undefined and null as the empty text, other values as the page's JavaScript
// writes them); otherwise the page's or the backend's error message.
struct ScriptResult {
    bool success = false;
    std::string value;
    std::string error;
};

}  // namespace Engine::Web
