#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Quen::SimpleIoC::AutoPrefs {

// A stored preference and its kind: a bool, a 32-bit integer, a 32-bit float, a string (an object
// of the store), or an empty object (std::monostate).
using PrefValue = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

}  // namespace Quen::SimpleIoC::AutoPrefs
