#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/text/ILocalizedText.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI::Detail {
struct TextSettings;
}

namespace Engine::UI {

// A laid-out line: the index (in characters, not bytes) of its first character, its height and
// the y of its top (canvas units in the text's local space).
struct UILineInfo {
    int startCharIdx = 0;
    float height = 0;
    float topY = 0;
};

// A laid-out character: where the pen stood (on the baseline) and how far it moved.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0;
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Text in its rectangle, in a font at a size (canvas units), aligned, wrapped at the rectangle's
// width and cut at its height unless told to overflow. Its geometry holds four vertices per
// character in text order (bottom-left, bottom-right, top-left, top-right), so mesh modifiers
// can move characters. Line and character information describe the last layout; reading them
// lays out first when the text changed. A Localize beside it keeps it in the current language.
class Text : public Graphic, public ILayoutElement, public ::Engine::Text::ILocalizedText {
public:
    static void Reflect(TypeBuilder<Text>& t);

    void SetLocalizedText(const std::string& text) override { SetText(text); }
    // Takes the font asset at that content path; one that cannot be loaded keeps the font set,
    // with a warning.
    void SetLocalizedFont(const std::string& font) override;

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    // The font set, or the world's default font.
    Font& font() const;
    void SetFont(Font* font);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);

    const std::vector<UILineInfo>& lines();
    int lineCount() { return static_cast<int>(lines().size()); }
    const std::vector<UICharInfo>& characters();
    // The characters of the layout built last, without laying out again: what a mesh modifier
    // reads while the text builds (characters() would start another build from inside it).
    const std::vector<UICharInfo>& builtCharacters() const { return _characters; }

    Texture2D* mainTexture() const override;

    void CalculateLayoutInput(int axis) override;
    float minSize(int) const override { return 0; }
    float preferredSize(int axis) const override { return _preferred[axis]; }
    float flexibleSize(int) const override { return 0; }

protected:
    void OnPopulateMesh(Geometry& geometry) override;
    std::uint64_t geometryVersion() const override;

private:
    Detail::TextSettings Settings() const;
    void Changed();

    std::string _text;
    Ref<Font> _font;
    int _fontSize = 14;
    float _lineSpacing = 1;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    std::vector<UILineInfo> _lines;
    std::vector<UICharInfo> _characters;
    float _preferred[2] = {0, 0};
    // What the preferred sizes were computed from: changes, width (for the height), glyph version.
    std::uint64_t _changes = 1;
    std::uint64_t _preferredFrom[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

}  // namespace Engine::UI
