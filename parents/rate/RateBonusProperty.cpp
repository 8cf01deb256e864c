#include "parents/rate/RateBonusProperty.h"

#include <nlohmann/json.hpp>

namespace Curova::Rate {
namespace {
// The record is one flag; anything larger is not it.
constexpr std::size_t kMaxBytes = 64 * 1024;
}

std::optional<RateBonusProperty> RateBonusProperty::Parse(std::string_view json) {
    if (json.size() > kMaxBytes) return std::nullopt;
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    RateBonusProperty property;
    if (auto member = document.find("isActive"); member != document.end() && member->is_boolean()) {
        property.IsActive = member->get<bool>();
    }
    return property;
}

}  // namespace Curova::Rate
