#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

// HTML-style colour strings.
class ColorUtility {
public:
    ColorUtility() = delete;

    // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; alpha defaults
    // to FF) or one of the names red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia,
    // white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal, aqua, magenta
    // (in any case). Channels come out as bytes / 255. Returns false and leaves `color` untouched for
    // anything else, surrounding spaces included.
    static bool TryParseHtmlString(std::string_view html, Color& color);
    // "RRGGBB" and "RRGGBBAA": upper-case hex without '#', channels converted as Color32 does.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace Engine
