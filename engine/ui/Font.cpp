/*
 * Caches rendered glyphs in one alpha texture and supplies a plain block font for when no other
 * face can be made. GetGlyph looks up a character and size, and on a miss asks the face for a
 * bitmap, finds room through Pack, copies the pixels and stores the quad and texture coordinates.
 * Pack fills horizontal shelves and doubles the texture height when they run out; when it fails,
 * GetGlyph calls Reset and starts again. Growth and resets raise _atlasVersion, since coordinates
 * handed out earlier no longer match.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstring>

#include "engine/core/World.h"

namespace Engine::UI {
namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kFirstAtlasHeight = 256;
constexpr int kLargestAtlasHeight = 4096;
constexpr int kGap = 1;  // between glyphs, so bilinear sampling does not bleed

std::function<std::unique_ptr<IFontFace>()>& Factory() {
    static std::function<std::unique_ptr<IFontFace>()> factory;
    return factory;
}

// The world's default font, made on first use.
struct DefaultFont {
    explicit DefaultFont(World&) {
        // An unset factory and one that returns null both lead to the fixed face, so the font is
        // built with a face either way.
        std::unique_ptr<IFontFace> face = Factory() ? Factory()() : nullptr;
        font = std::make_unique<Font>(face != nullptr ? std::move(face) : std::make_unique<FixedFontFace>());
        font->SetName("Default Font");
    }
    std::unique_ptr<Font> font;
};

}  // namespace

FontMetrics FixedFontFace::Metrics(int pixelSize) {
    const int size = std::max(1, pixelSize);
    return {size, std::max(1, size / 5), std::max(1, size * 6 / 5)};
}

GlyphImage FixedFontFace::RenderGlyph(char32_t character, int pixelSize) {
    const int size = std::max(1, pixelSize);
    GlyphImage glyph;
    glyph.found = true;
    // At size 10 a glyph is a solid block 6 wide and 10 high; white space keeps the advance but
    // gets no bitmap.
    glyph.advance = std::max(1, size * 3 / 5);
    if (character == U' ' || character == U'\t' || character == U'\n' || character == U'\r') return glyph;
    glyph.width = glyph.advance;
    glyph.height = size;
    glyph.top = size;
    glyph.alpha.assign(static_cast<std::size_t>(glyph.width * glyph.height), 255);
    return glyph;
}

Font::Font(std::unique_ptr<IFontFace> face) : _face(std::move(face)) { Reset(kFirstAtlasHeight); }

Font::~Font() = default;

Font& Font::Default() { return *World::Current().Service<DefaultFont>().font; }

void Font::SetDefaultFaceFactory(std::function<std::unique_ptr<IFontFace>()> factory) { Factory() = std::move(factory); }

// Drops the glyphs, which ends references GetGlyph returned, but keeps _metrics, since those do
// not depend on the atlas.
void Font::Reset(int height) {
    _atlas = std::make_unique<Texture2D>(kAtlasWidth, height, TextureFormat::Alpha8);
    _atlas->SetName("Font Atlas");
    _atlas->Apply();
    _glyphs.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_atlasVersion;
}

FontMetrics Font::Metrics(int pixelSize) {
    auto it = _metrics.find(pixelSize);
    if (it == _metrics.end()) it = _metrics.emplace(pixelSize, _face->Metrics(pixelSize)).first;
    return it->second;
}

bool Font::Pack(int width, int height, int& x, int& y) {
    if (width + kGap > kAtlasWidth) return false;
    // With _shelfX at 1000, a glyph 30 wide needs 1031 columns, so a new shelf opens above the
    // tallest glyph of the current one.
    if (_shelfX + width + kGap > kAtlasWidth) {
        _shelfY += _shelfHeight + kGap;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    while (_shelfY + height + kGap > _atlas->height()) {
        if (_atlas->height() * 2 > kLargestAtlasHeight) return false;
        auto grown = std::make_unique<Texture2D>(kAtlasWidth, _atlas->height() * 2, TextureFormat::Alpha8);
        grown->SetName(_atlas->name());
        const auto old = _atlas->GetRawTextureData();
        std::memcpy(grown->rawPixels().data(), old.data(), old.size());
        // The width is unchanged, so the copied pixels keep their rows and just the vertical
        // coordinates scale. From 256 to 512 rows the ratio is 0.5, and row 64 goes from 0.25 to
        // 0.125.
        const float ratio = static_cast<float>(_atlas->height()) / static_cast<float>(grown->height());
        for (auto& [key, glyph] : _glyphs) glyph.uv = Rect(glyph.uv.x, glyph.uv.y * ratio, glyph.uv.width, glyph.uv.height * ratio);
        _atlas = std::move(grown);
        ++_atlasVersion;
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + kGap;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

const Font::Glyph& Font::GetGlyph(char32_t character, int pixelSize) {
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | character;
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    const GlyphImage image = _face->RenderGlyph(character, pixelSize);
    Glyph glyph;
    glyph.advance = image.advance;
    if (image.found && image.width > 0 && image.height > 0) {
        int x = 0, y = 0;
        if (!Pack(image.width, image.height, x, y)) {
            Reset(_atlas->height());  // full: start over; texts rebuild through the version
            // A glyph that does not fit the emptied atlas either is cached with its advance and no
            // quad, so it still takes room in a line.
            if (!Pack(image.width, image.height, x, y)) return _glyphs[key] = glyph;
        }
        // Fetched after Pack, which may have replaced the texture.
        auto pixels = _atlas->rawPixels();
        const int atlasWidth = _atlas->width();
        for (int row = 0; row < image.height; ++row) {
            // Atlas rows run from the bottom; glyph rows from the top.
            const int atlasRow = y + image.height - 1 - row;
            std::memcpy(&pixels[static_cast<std::size_t>(atlasRow * atlasWidth + x)], &image.alpha[static_cast<std::size_t>(row * image.width)],
                        static_cast<std::size_t>(image.width));
        }
        _atlas->Apply();
        glyph.visible = true;
        // A top of 10 and a height of 12 put the bottom at -2, below the baseline.
        glyph.quad = Rect(static_cast<float>(image.left), static_cast<float>(image.top - image.height), static_cast<float>(image.width),
                          static_cast<float>(image.height));
        const float w = static_cast<float>(atlasWidth), h = static_cast<float>(_atlas->height());
        glyph.uv = Rect(static_cast<float>(x) / w, static_cast<float>(y) / h, static_cast<float>(image.width) / w,
                        static_cast<float>(image.height) / h);
    }
    return _glyphs[key] = glyph;
}

}  // namespace Engine::UI
