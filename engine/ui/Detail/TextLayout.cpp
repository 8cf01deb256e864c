/*
 * Decodes UTF-8 text and places it as lines of glyph quads in a rectangle. LayOutText has
 * BreakLines split the text by the font's advances, then picks how many lines to show, aligns the
 * block and walks each line with a pen. Positions are worked out in screen pixels and multiplied
 * by unitsPerPixel on output, so that line starts can be rounded to whole pixels. Dropped lines
 * still get line and character records and count in the reported size. With a null geometry the
 * call just measures.
 */
#include "engine/ui/Detail/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace Engine::UI::Detail {
namespace {

struct Line {
    std::size_t start;
    std::size_t end;  // one past the last character shown on the line
    int width;        // pixels
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

int AdvanceOf(Font& font, char32_t c, int size) {
    if (c == U'\n' || c == U'\r') return 0;
    return font.GetGlyph(c, size).advance;
}

// Greedy breaking; `maxWidth` in pixels.
std::vector<Line> BreakLines(const std::u32string& text, Font& font, int size, float maxWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    int width = 0;
    std::size_t lastSpace = std::u32string::npos;
    int widthAtSpace = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back({start, i, width});
            start = i + 1;
            width = 0;
            lastSpace = std::u32string::npos;
            continue;
        }
        const int advance = AdvanceOf(font, c, size);
        // Spaces never force a break, so trailing ones may hang past the width. The i > start test
        // keeps at least one character on a line, even one wider than maxWidth; without it an
        // empty line would be pushed.
        if (!IsSpace(c) && width + advance > maxWidth && i > start) {
            if (lastSpace != std::u32string::npos) {
                // With advances of 10 and maxWidth 50, "aaa bbb" overflows at its second b (50 +
                // 10): the line is 0 to 3 with width 30, the space is dropped, and the next line
                // starts at 4 with width 10 before that b is added.
                lines.push_back({start, lastSpace, widthAtSpace});
                start = lastSpace + 1;
                width = 0;
                for (std::size_t k = start; k < i; ++k) width += AdvanceOf(font, text[k], size);
            } else {
                lines.push_back({start, i, width});
                start = i;
                width = 0;
            }
            lastSpace = std::u32string::npos;
        }
        if (IsSpace(c)) {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += advance;
    }
    // Runs even for empty text or after a final line feed, so the result holds at least one line.
    lines.push_back({start, text.size(), width});
    return lines;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? byte : length == 2 ? (byte & 0x1F) : length == 3 ? (byte & 0x0F) : (byte & 0x07);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // For C3 A9, 0x03 shifted by six and joined with 0x29 gives U+00E9.
            c = (c << 6) | (next & 0x3F);
        }
        // Skipping a single byte lets decoding resume at the next possible lead byte. A text
        // ending in E2 82 gives two U+FFFD, one for the cut lead byte and one for the stray
        // continuation.
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TextLayout LayOutText(const std::u32string& text, Font& font, const TextSettings& s, Rect rect, Geometry* geometry) {
    TextLayout layout;
    const float pixelsPerUnit = 1.f / s.unitsPerPixel;
    const int size = std::max(1, s.pixelSize);
    const FontMetrics metrics = font.Metrics(size);
    const float maxWidth = s.wrap ? rect.width * pixelsPerUnit : std::numeric_limits<float>::infinity();
    const std::vector<Line> lines = BreakLines(text, font, size, maxWidth);
    const float lineAdvance = static_cast<float>(metrics.lineHeight) * s.lineSpacing;
    const float fontHeight = static_cast<float>(metrics.ascent + metrics.descent);

    std::size_t shown = lines.size();
    // The last line needs fontHeight rather than a full lineAdvance, with half a pixel of
    // tolerance. For 40 pixels, a lineAdvance of 20 and a fontHeight of 16, two lines fit (16, 36)
    // and a third would need 56.
    if (s.truncate) {
        const float available = rect.height * pixelsPerUnit;
        shown = 0;
        while (shown < lines.size() && static_cast<float>(shown) * lineAdvance + fontHeight <= available + 0.5f) ++shown;
    }
    const float blockHeight = shown > 0 ? static_cast<float>(shown - 1) * lineAdvance + fontHeight : 0.f;
    // Puts the anchor's share of the spare height above the block. Just the shown lines count, so
    // truncated text is aligned by what remains.
    const float top = std::round(rect.yMax() * pixelsPerUnit - (rect.height * pixelsPerUnit - blockHeight) * AnchorFraction(s.alignment, 1));

    layout.characters.assign(text.size(), UICharInfo{});
    std::vector<bool> visible(text.size(), false);
    std::vector<Rect> quads(text.size()), uvs(text.size());
    int widest = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        widest = std::max(widest, line.width);
        const float lineTop = top - static_cast<float>(l) * lineAdvance;
        layout.lines.push_back({static_cast<int>(line.start), lineAdvance * s.unitsPerPixel, lineTop * s.unitsPerPixel});
        const float baseline = lineTop - static_cast<float>(metrics.ascent);
        // Whole pixels keep glyphs sharp.
        float pen = std::round(rect.xMin() * pixelsPerUnit +
                               (rect.width * pixelsPerUnit - static_cast<float>(line.width)) * AnchorFraction(s.alignment, 0));
        // Runs up to the next line's start, so a space or line feed swallowed by the break also
        // gets a character record, with zero advance.
        const std::size_t end = l + 1 < lines.size() ? lines[l + 1].start : text.size();
        for (std::size_t i = line.start; i < end; ++i) {
            const Font::Glyph& glyph = font.GetGlyph(text[i], size);
            const bool onLine = i < line.end;
            const int advance = onLine ? AdvanceOf(font, text[i], size) : 0;
            layout.characters[i] = {Vector2(pen, baseline) * s.unitsPerPixel, static_cast<float>(advance) * s.unitsPerPixel};
            if (l < shown && onLine && glyph.visible) {
                visible[i] = true;
                quads[i] = Rect(pen + glyph.quad.x, baseline + glyph.quad.y, glyph.quad.width, glyph.quad.height);
                uvs[i] = glyph.uv;
            } else {
                quads[i] = Rect(pen, baseline, 0, 0);
            }
            pen += static_cast<float>(advance);
        }
    }
    layout.width = static_cast<float>(widest) * s.unitsPerPixel;
    layout.height = (lines.empty() ? 0.f : static_cast<float>(lines.size() - 1) * lineAdvance + fontHeight) * s.unitsPerPixel;
    if (geometry == nullptr) return layout;

    // Hidden characters get vertices as well, which keeps character i at four times i past the
    // vertices already present.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Rect q(quads[i].x * s.unitsPerPixel, quads[i].y * s.unitsPerPixel, quads[i].width * s.unitsPerPixel,
                     quads[i].height * s.unitsPerPixel);
        const Rect& uv = uvs[i];
        const int base = static_cast<int>(geometry->vertices.size());
        geometry->vertices.insert(geometry->vertices.end(), {{Vector3(q.xMin(), q.yMin(), 0), Vector2(uv.xMin(), uv.yMin()), s.color},
                                                             {Vector3(q.xMax(), q.yMin(), 0), Vector2(uv.xMax(), uv.yMin()), s.color},
                                                             {Vector3(q.xMin(), q.yMax(), 0), Vector2(uv.xMin(), uv.yMax()), s.color},
                                                             {Vector3(q.xMax(), q.yMax(), 0), Vector2(uv.xMax(), uv.yMax()), s.color}});
        if (visible[i]) geometry->indices.insert(geometry->indices.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
    return layout;
}

}  // namespace Engine::UI::Detail
