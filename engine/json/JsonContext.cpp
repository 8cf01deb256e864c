#include "engine/json/JsonContext.h"

#include <algorithm>
#include <cctype>

#include "engine/json/JsonError.h"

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

const char* DescribeNode(const JsonNode& node) {
    switch (node.type()) {
        case JsonNode::value_t::null: return "null";
        case JsonNode::value_t::boolean: return "a boolean";
        case JsonNode::value_t::number_integer:
        case JsonNode::value_t::number_unsigned: return "an integer";
        case JsonNode::value_t::number_float: return "a number";
        case JsonNode::value_t::string: return "a string";
        case JsonNode::value_t::array: return "an array";
        case JsonNode::value_t::object: return "an object";
        default: return "nothing";
    }
}

const JsonNode* FindMember(const JsonNode& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    if (auto exact = object.find(std::string(name)); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace Engine::Text
