#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/IFontFace.h"

namespace Engine::UI {

// A typeface with the glyphs drawn so far packed into one alpha texture (the atlas). Glyphs are
// drawn on first use at each pixel size. When the atlas grows or is repacked, glyph texture
// coordinates change and atlasVersion() changes with them, so texts rebuild their geometry.
class Font : public Object {
public:
    struct Glyph {
        bool visible = false;
        int advance = 0;
        Rect quad;  // pixels, relative to the pen on the baseline (y up)
        Rect uv;    // in the atlas
    };

    explicit Font(std::unique_ptr<IFontFace> face);
    ~Font() override;

    // The world's default font: the installed default face (DejaVu Sans through SDL_ttf when the
    // window backend is up), else the fixed-width stand-in.
    static Font& Default();
    // How default fonts are made from now on (process-wide; the platform installs it). Null
    // restores the fixed-width stand-in.
    static void SetDefaultFaceFactory(std::function<std::unique_ptr<IFontFace>()> factory);

    FontMetrics Metrics(int pixelSize);
    // Valid until the next GetGlyph call.
    const Glyph& GetGlyph(char32_t character, int pixelSize);

    Texture2D& atlas() { return *_atlas; }
    std::uint64_t atlasVersion() const { return _atlasVersion; }

private:
    bool Pack(int width, int height, int& x, int& y);
    void Reset(int height);

    std::unique_ptr<IFontFace> _face;
    std::unique_ptr<Texture2D> _atlas;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::unordered_map<int, FontMetrics> _metrics;
    std::uint64_t _atlasVersion = 1;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace Engine::UI
