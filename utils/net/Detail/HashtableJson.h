#pragma once

#include "engine/json/JsonContext.h"
#include "utils/encoding/DynamicValue.h"

namespace Utils::Detail {

// The JSON form of a value tree: null, booleans, integers of every width, floats, texts, maps
// (text keys as they are, other keys in their ToString form) and lists. Throws
// Engine::Text::JsonError for kinds that have no JSON form.
Engine::Text::JsonNode ToJson(const Encoding::DynamicValue& value);
Engine::Text::JsonNode ToJson(const Encoding::DynamicMap& map);

}  // namespace Utils::Detail
