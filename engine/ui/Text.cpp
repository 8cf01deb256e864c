/*
 * Turns a string, a font and its settings into glyph quads for drawing and into preferred sizes
 * for layout. Setters store a value and end in Changed, which marks the mesh for rebuilding and
 * raises a change count. Building the mesh also keeps the lines and characters of that layout, so
 * reading them asks for the geometry first. Preferred sizes come from separate layouts that write
 * no mesh and are cached until their inputs change.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Detail/LayoutInputs.h"
#include "engine/ui/Detail/TextLayout.h"

namespace Engine::UI {

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("fontSize", &Text::_fontSize)
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("alignment", &Text::_alignment)
        .Field("horizontalOverflow", &Text::_horizontalOverflow)
        .Field("verticalOverflow", &Text::_verticalOverflow);
}

void Text::Changed() {
    ++_changes;
    SetVerticesDirty();
    Detail::LayoutInputs::Changed();
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}
void Text::SetFont(Font* font) {
    _font = font;
    Changed();
}
void Text::SetLocalizedFont(const std::string& font) {
    std::string error;
    // An asset of another type makes the cast give null, just as a load that returns nothing does,
    // so both end in the warning with the font unchanged.
    if (auto* loaded = dynamic_cast<Font*>(Assets::Current().Load(font, typeid(Font), error))) {
        SetFont(loaded);
    } else {
        Log::Warning("[Text] The language's font " + font + " cannot be loaded: " + error, this);
    }
}
void Text::SetFontSize(int size) {
    _fontSize = std::max(1, size);
    Changed();
}
void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}
void Text::SetAlignment(TextAnchor alignment) {
    _alignment = alignment;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    _horizontalOverflow = mode;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    _verticalOverflow = mode;
    Changed();
}

Font& Text::font() const {
    Font* own = _font.Get();
    return own != nullptr ? *own : Font::Default();
}

Texture2D* Text::mainTexture() const { return &font().atlas(); }

Detail::TextSettings Text::Settings() const {
    const Canvas* root = canvas();
    const float scale = root != nullptr ? root->scaleFactor() : 1.f;
    Detail::TextSettings settings;
    // Glyphs are laid out in whole pixels at screen size and scaled back to canvas units: size 20
    // at scale 2 gives 40 pixels and 0.5 units per pixel. The size never falls below one pixel.
    settings.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
    settings.unitsPerPixel = 1.f / scale;
    settings.lineSpacing = _lineSpacing;
    settings.alignment = _alignment;
    settings.wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    settings.truncate = _verticalOverflow == VerticalWrapMode::Truncate;
    settings.color = color();
    return settings;
}

std::uint64_t Text::geometryVersion() const {
    const Canvas* root = canvas();
    const float scale = root != nullptr ? root->scaleFactor() : 1.f;
    // Multiplying by an odd constant loses nothing modulo 2^64, so the value differs whenever just
    // the atlas version or just the scale changes.
    return font().atlasVersion() * 0x9E3779B97F4A7C15ull ^ std::bit_cast<std::uint32_t>(scale);
}

void Text::OnPopulateMesh(Geometry& geometry) {
    Detail::TextLayout layout = Detail::LayOutText(Detail::DecodeUtf8(_text), font(), Settings(), rectTransform().rect(), &geometry);
    _lines = std::move(layout.lines);
    _characters = std::move(layout.characters);
}

const std::vector<UILineInfo>& Text::lines() {
    geometry();
    return _lines;
}

const std::vector<UICharInfo>& Text::characters() {
    geometry();
    return _characters;
}

void Text::CalculateLayoutInput(int axis) {
    const Rect area = rectTransform().rect();
    // Layout asks every frame; lay the text out again only when something it depends on changed.
    const std::uint64_t from[3] = {_changes, axis == 0 ? 0 : std::bit_cast<std::uint32_t>(area.width), geometryVersion()};
    // The stored key starts as zeros and the change count at 1, so the first call measures. The
    // width counts only for the height, since the preferred width is measured unwrapped.
    if (std::equal(std::begin(from), std::end(from), std::begin(_preferredFrom[axis]))) return;
    std::copy(std::begin(from), std::end(from), std::begin(_preferredFrom[axis]));
    Detail::TextSettings settings = Settings();
    // The current height must not cut the text being measured, or a rectangle that is too short
    // could never ask for more.
    settings.truncate = false;
    if (axis == 0) settings.wrap = false;
    const Detail::TextLayout layout = Detail::LayOutText(Detail::DecodeUtf8(_text), font(), settings, area, nullptr);
    _preferred[axis] = axis == 0 ? layout.width : layout.height;
}

}  // namespace Engine::UI
