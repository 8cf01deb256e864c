#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonSerializer.h"

namespace Utils::Storage::Detail {

// The compact JSON text of `value` (as JsonSerializer writes it), or nullopt when the value writes
// as null (an empty optional or pointer): the stores delete the entry then.
template <class T>
std::optional<std::string> ToJsonText(const T& value) {
    const Engine::Text::JsonNode json = Engine::Text::JsonTraits<T>::Write(value);
    if (json.is_null()) return std::nullopt;
    return json.dump();
}

}  // namespace Utils::Storage::Detail
