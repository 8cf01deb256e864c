#include "parents/rate/RateBonusProperty.h"

#include "engine/json/JsonSerializer.h"

namespace Curova::Rate {
namespace {
// The record is one flag; anything larger is not it.
constexpr std::size_t kMaxBytes = 64 * 1024;
}  // namespace

std::optional<RateBonusProperty> RateBonusProperty::Parse(std::string_view json) {
    if (json.size() > kMaxBytes) return std::nullopt;
    return Engine::Text::JsonSerializer::DeserializeLenient<RateBonusProperty>(json);
}

}  // namespace Curova::Rate
