#pragma once

#include <optional>
#include <string_view>

namespace Curova::Rate {

// The bonus flag record: a JSON object whose member "isActive" holds a boolean (missing: false).
struct RateBonusProperty {
    bool IsActive = false;

    // The record in `json`, or nullopt when it is not a JSON object.
    static std::optional<RateBonusProperty> Parse(std::string_view json);
};

}  // namespace Curova::Rate
