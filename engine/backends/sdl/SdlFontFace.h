#pragma once

#include <filesystem>
#include <memory>

#include "engine/ui/IFontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// A TrueType face drawn by SDL_ttf, resized per request. Needs TTF_Init (SdlPlatform) for its
// whole life.
class SdlFontFace final : public UI::IFontFace {
public:
    // DejaVu Sans, the game's default font.
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Null with a logged reason when the file cannot be opened as a font.
    static std::unique_ptr<SdlFontFace> Open(const std::filesystem::path& file);
    ~SdlFontFace() override;
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    UI::FontMetrics Metrics(int pixelSize) override;
    UI::GlyphImage RenderGlyph(char32_t character, int pixelSize) override;

private:
    explicit SdlFontFace(TTF_Font* font) : _font(font) {}
    void UseSize(int pixelSize);

    TTF_Font* _font;
    int _size = 0;
};

}  // namespace Engine
