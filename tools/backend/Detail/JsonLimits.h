#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Backend::Detail {

// Bodies nest no deeper than this (arrays and objects).
constexpr int kMaxJsonDepth = 32;

// `text` parsed as JSON when it is JSON nesting at most kMaxJsonDepth levels; nullopt otherwise.
std::optional<nlohmann::ordered_json> ParseBody(std::string_view text);

}  // namespace Backend::Detail
