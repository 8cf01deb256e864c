/*
 * Holds one SDL_ttf font and resizes it in place: Metrics and RenderGlyph both go through UseSize
 * first, because the font has a single current size that the calls share. Glyphs are returned as
 * coverage only, in a packed array of alpha bytes.
 */
#include "engine/backends/sdl/SdlFontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

std::unique_ptr<SdlFontFace> SdlFontFace::Open(const std::filesystem::path& file) {
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), 16);
    if (font == nullptr) {
        Log::Error("[SDL] cannot open the font " + file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return std::unique_ptr<SdlFontFace>(new SdlFontFace(font));
}

SdlFontFace::~SdlFontFace() { TTF_CloseFont(_font); }

// Sizes below 1 are raised to 1, so 0 and -5 both select 1. `_size` starts at 0, which no raised
// size equals, so the first call replaces the 16 the font was opened with.
void SdlFontFace::UseSize(int pixelSize) {
    const int size = std::max(1, pixelSize);
    if (size == _size) return;
    TTF_SetFontSize(_font, size);
    _size = size;
}

UI::FontMetrics SdlFontFace::Metrics(int pixelSize) {
    UseSize(pixelSize);
    // SDL_ttf counts the descent as negative below the baseline; a descent of -5 is given as 5.
    return {TTF_FontAscent(_font), -TTF_FontDescent(_font), TTF_FontLineSkip(_font)};
}

UI::GlyphImage SdlFontFace::RenderGlyph(char32_t character, int pixelSize) {
    UseSize(pixelSize);
    UI::GlyphImage glyph;
    const auto code = static_cast<Uint32>(character);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(_font, code) || TTF_GlyphMetrics32(_font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        return glyph;
    }
    glyph.found = true;
    glyph.advance = advance;
    // Blanks count as found and keep their advance, but have no image.
    if (character == U' ' || character == U'\t') return glyph;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(_font, code, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return glyph;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return glyph;
    // The surface spans the font's height with the baseline `ascent` rows down from its top.
    glyph.width = surface->w;
    glyph.height = surface->h;
    glyph.left = 0;
    glyph.top = TTF_FontAscent(_font);
    glyph.alpha.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Surface rows are `pitch` bytes apart, which can be more than 4 bytes a pixel; the rows
        // of `alpha` have no padding. RGBA32 is R, G, B, A in memory, so alpha is byte 3.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) glyph.alpha[static_cast<std::size_t>(y * surface->w + x)] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace Engine
