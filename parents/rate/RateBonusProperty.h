#pragma once

#include <optional>
#include <string_view>

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonTraits.h"

namespace Curova::Rate {

// The bonus flag record: a JSON object whose member "isActive" holds a boolean (missing, or not a
// boolean: false).
struct RateBonusProperty {
    static void DescribeJson(Engine::Text::JsonRecord<RateBonusProperty>& r) {
        r.Member("isActive", &RateBonusProperty::IsActive);
    }

    bool IsActive = false;

    // The record in `json`, or nullopt when it is not a JSON object (or longer than a record can be).
    static std::optional<RateBonusProperty> Parse(std::string_view json);
};

}  // namespace Curova::Rate
