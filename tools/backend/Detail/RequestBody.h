#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace Backend::Detail {

// Request bodies nest no deeper than this (arrays and objects).
constexpr std::size_t kMaxBodyDepth = 32;

// `text` as JSON when it is JSON within kMaxBodyDepth levels; nullopt otherwise. (The listeners
// bound the body's size.)
std::optional<nlohmann::ordered_json> ParseBody(std::string_view text);

}  // namespace Backend::Detail
