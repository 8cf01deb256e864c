/*
 * Keeps the position of a JSON read as a stack of path segments, from which both the path in
 * messages and the secrecy of the current value are worked out. Member lookup by name stands apart
 * from that state.
 */
#include "engine/json/JsonContext.h"

#include <algorithm>
#include <cctype>

#include "engine/json/JsonError.h"
#include "engine/json/JsonExcerpt.h"

namespace Engine::Text {

bool JsonReadContext::Fail(std::string_view message) {
    std::string full = path() + ": " + std::string(message);
    if (!_lenient) throw JsonError(full);
    _skipped.push_back(std::move(full));
    return false;
}

std::string JsonReadContext::path() const {
    std::string text = "$";
    for (const std::string& segment : _path) text += segment;
    return text;
}

bool JsonReadContext::inSecret() const {
    // One secret name anywhere on the path is enough, so everything nested under ".credentials"
    // counts as secret. Index segments such as "[3]" have no leading dot and are passed over.
    return std::any_of(_path.begin(), _path.end(), [](const std::string& segment) {
        return segment.starts_with('.') && IsSecretName(std::string_view(segment).substr(1));
    });
}

const JsonNode* FindMember(const JsonNode& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    if (auto exact = object.find(std::string(name)); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        // Sizes are compared first because std::equal takes its length from `key` and would read
        // past a shorter `name`.
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace Engine::Text
