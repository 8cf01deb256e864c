#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/JsonLimits.h"

namespace Engine::Testing {

// `depth` arrays inside one another around `inner`: NestedArrays(3, "1") is "[[[1]]]".
inline std::string NestedArrays(std::size_t depth, std::string_view inner = {}) {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

// The nesting depths every JSON reader is tried at: well inside the limit, at it, just beyond it
// and far beyond it (deep enough to exhaust the stack of a reader with a frame per level).
inline constexpr std::size_t kDepthsToTry[] = {100, JsonLimits::kMaxDepth, JsonLimits::kMaxDepth + 1, 100'000};

inline bool IsBeyondDepthLimit(std::size_t depth) { return depth > JsonLimits::kMaxDepth; }

// The reason a reader gives for a document beyond the limit.
inline constexpr std::string_view kTooDeep = "nests deeper than 256 levels";

}  // namespace Engine::Testing
