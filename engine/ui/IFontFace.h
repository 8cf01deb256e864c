#pragma once

#include <cstdint>
#include <vector>

namespace Engine::UI {

// Vertical measures of a face at one pixel size, in pixels: ascent above the baseline, descent
// below it (positive), and the distance between baselines of consecutive lines.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int lineHeight = 0;
};

// One glyph drawn at one pixel size: an alpha bitmap (rows top to bottom) placed `left` pixels
// right of the pen and with its top row `top` pixels above the baseline; then the pen moves on
// by `advance`. `found` is false when the face has no such glyph (it then draws nothing).
struct GlyphImage {
    bool found = false;
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

// A typeface that measures and draws glyphs at any pixel size (SDL_ttf in the window backend, a
// fixed-width stand-in without it).
class IFontFace {
public:
    virtual ~IFontFace() = default;
    virtual FontMetrics Metrics(int pixelSize) = 0;
    virtual GlyphImage RenderGlyph(char32_t character, int pixelSize) = 0;
};

// Boxes of a fixed width: ascent = size, descent = size / 5, line height = 6/5 size,
// advance = 3/5 size (at least 1 pixel each); every character but white space is a solid box.
// For tests (the layout is easy to predict) and as the fallback when no real face is installed.
class FixedFontFace final : public IFontFace {
public:
    FontMetrics Metrics(int pixelSize) override;
    GlyphImage RenderGlyph(char32_t character, int pixelSize) override;
};

}  // namespace Engine::UI
