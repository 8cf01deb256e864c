#pragma once

#include <string>
#include <string_view>

namespace Engine::Text {

// Prepares right-to-left text for a renderer that draws glyphs left to right without shaping:
// Arabic letters become their joined presentation forms (lam-alef ligatures included) and each
// line is reordered into display order (Unicode bidirectional algorithm). Line breaks keep their
// places; the first line stays first.
class ArabicShaping {
public:
    struct Options {
        bool keepDiacritics = true;  // false removes the vowel marks (tashkeel)
        bool hinduDigits = false;    // true turns European digits into Arabic-Indic ones
    };

    // UTF-8 in and out. Text that ICU cannot process is returned unchanged.
    static std::string Shape(std::string_view text, Options options);
    static std::string Shape(std::string_view text) { return Shape(text, Options{}); }
};

}  // namespace Engine::Text
