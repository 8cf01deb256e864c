#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "paint/DrawMode.h"
#include "paint/TintoraButton.h"

namespace Engine {
class Texture2D;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Tintora {

// A brush button: a click tilts it by 30 degrees about z, tells the buttons under its parent
// (itself included) to "Reset" with its kind, so the others stand straight again, and selects its
// kind on the surface with `_Brush` as the brush texture or the wipe pattern:
//
//   Pencil UsePencil(5)                 Brush   UseBrush(_Brush)       Spray  UseSpray(_Brush)
//   Scatter UseScatter(_Brush)          ScatterPro (selects nothing)   Paster UsePaster(_Brush, true)
//   Rainbow UseRainbow(_Brush)          Rail, Sand, Pattern: Use...(the pattern tiled, size 20)
//
// The selections keep the surface's paint colour.
class TintoraBrush : public TintoraButton {
public:
    static void Reflect(Engine::TypeBuilder<TintoraBrush>& t);

    TintoraBrush() : TintoraButton("TintoraBrush") {}

    // Another brush of the same palette was chosen: unless it is of this button's kind, stand
    // straight again (no world rotation).
    void Reset(DrawMode kind);

    DrawMode drawMode() const { return _drawMode; }

protected:
    void Started(Tintora& surface) override;
    void Clicked(Tintora& surface) override;

private:
    bool IsWipe() const { return _drawMode == DrawMode::Rail || _drawMode == DrawMode::Sand || _drawMode == DrawMode::Pattern; }
    void TilePattern(Tintora& surface);
    // The wipe pattern tiled to the surface's picture: tiled again when the picture's size changed
    // since (SetPaintTexture).
    const std::vector<std::uint8_t>& Pattern(Tintora& surface);

    DrawMode _drawMode = DrawMode::Pencil;
    Engine::Ref<Engine::Texture2D> _brush;

    // The wipe pattern of Rail, Sand and Pattern, tiled to a picture of this size.
    std::vector<std::uint8_t> _pixels;
    int _pixelsWidth = 0;
    int _pixelsHeight = 0;
};

}  // namespace Tintora
