#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::json;

// "a number", "a string", ...: the JSON kind of a value, for error messages.
const char* DescribeJsonKind(const Json& value);

}  // namespace Engine
