#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {
class Font;
struct UICharInfo;
struct UILineInfo;
}  // namespace Engine::UI

namespace Engine::UI::Detail {

struct TextSettings {
    int pixelSize = 14;     // glyph size on the screen
    float unitsPerPixel = 1; // canvas units per screen pixel
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // wrap lines at the rectangle's width
    bool truncate = true;   // drop lines that do not fit the rectangle's height
    Color color = Color::white;
};

struct TextLayout {
    std::vector<UILineInfo> lines;
    std::vector<UICharInfo> characters;
    float width = 0;   // of the widest line, canvas units
    float height = 0;  // of all lines
};

// Decodes UTF-8; bytes that do not form a character become U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

// Lays out `text` in `rect` (canvas units, the text's local space): breaks it into lines at line
// feeds and, when wrapping, at the last space that keeps a line within the width (or before the
// character that would overflow a line without spaces). Appends four vertices per character, in
// text order, to `geometry` (white space and dropped lines get empty quads) and the triangles of
// the visible ones.
TextLayout LayOutText(const std::u32string& text, Font& font, const TextSettings& settings, Rect rect, Geometry* geometry);

}  // namespace Engine::UI::Detail
