#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// The JSON value type of content, declared only: headers that name it in signatures include this,
// and the code that reads or builds values includes engine/data/Json.h.
using Json = nlohmann::json;

}  // namespace Engine
