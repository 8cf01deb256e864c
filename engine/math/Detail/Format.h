#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Engine::Detail {

// `value` with exactly `decimals` (0 to 6) decimals, rounding exact ties away from zero and never printing
// "-0.00", like fixed-point "F2"-style formats. NaN and infinities print as
// "NaN", "Infinity" and "-Infinity".
std::string FormatFixed(float value, int decimals);

// `open`, then the values joined by ", ", then ")": FormatTuple("(", {1, 2.5f}, 2) is "(1.00, 2.50)".
std::string FormatTuple(std::string_view open, std::initializer_list<float> values, int decimals);
std::string FormatTuple(std::string_view open, std::initializer_list<int> values);

// Writes the shortest text that reads back as the same float ("0.1", "1.0000001"); for diagnostics
// such as test failure messages, where ToString()'s two decimals would hide the difference.
void WriteShortest(std::ostream& out, float value);
// `open`, then the values written shortest and joined by ", ", then ")":
// WriteShortestTuple(out, "(", {1, 2}) writes "(1, 2)".
void WriteShortestTuple(std::ostream& out, std::string_view open, std::initializer_list<float> values);

}  // namespace Engine::Detail
