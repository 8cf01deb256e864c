/*
 * Builds the exception's message from a list of problems, one per line, and keeps the list too.
 */
#include "engine/data/ContentError.h"

namespace Engine {
namespace {
std::string Join(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) {
        if (!text.empty()) text += "\n";
        text += p;
    }
    return text;
}
}  // namespace

// The base class is initialised first, so Join reads `problems` before it is moved into the
// member.
ContentError::ContentError(std::vector<std::string> problems)
    : std::runtime_error(Join(problems)), _problems(std::move(problems)) {}

}  // namespace Engine
