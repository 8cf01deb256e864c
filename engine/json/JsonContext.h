#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonKind.h"

namespace Engine::Text {

// JSON values with their members in document (or writing) order.
using JsonNode = nlohmann::ordered_json;

// State of one read: the path of the value being read, and what to do with a value that does
// not fit. Strict reads throw JsonError at the first one; lenient reads note it and let the
// enclosing member keep its default.
class JsonReadContext {
public:
    explicit JsonReadContext(bool lenient) : _lenient(lenient) {}

    // Reports a misfit at the current path; returns false (lenient) or throws JsonError (strict).
    bool Fail(std::string_view message);
    bool lenient() const { return _lenient; }
    // Misfits skipped by a lenient read, each with its path.
    const std::vector<std::string>& skipped() const { return _skipped; }

    void Push(std::string segment) { _path.push_back(std::move(segment)); }
    void Pop() { _path.pop_back(); }
    std::string path() const;
    // Whether the value being read is (inside) a member that holds a secret: messages then show
    // its kind and length, never the value.
    bool inSecret() const;

private:
    bool _lenient;
    std::vector<std::string> _path;
    std::vector<std::string> _skipped;
};

// Pushes one path segment (".Name" or "[3]") for its scope.
class JsonPathScope {
public:
    JsonPathScope(JsonReadContext& context, std::string segment) : _context(context) { _context.Push(std::move(segment)); }
    ~JsonPathScope() { _context.Pop(); }
    JsonPathScope(const JsonPathScope&) = delete;
    JsonPathScope& operator=(const JsonPathScope&) = delete;

private:
    JsonReadContext& _context;
};

// The member named `name`: exact match first, then the first member equal without regard to
// ASCII case; null when there is none.
const JsonNode* FindMember(const JsonNode& object, std::string_view name);

}  // namespace Engine::Text
