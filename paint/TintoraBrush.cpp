/*
 * Turns a click on a palette button into a brush selection on the paint surface. Clicked tilts the
 * button, broadcasts its kind from the parent so that buttons of other kinds straighten in Reset,
 * then switches on that kind to make the matching selection. The wipe kinds pass through Pattern,
 * which keeps the tiled pixels between clicks together with the picture size they were made for.
 */
#include "paint/TintoraBrush.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/BroadcastMessage.h"
#include "engine/data/Template.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "paint/Tintora.h"

namespace Tintora {

namespace {
constexpr float kTilt = 30;   // degrees about z while chosen
constexpr int kPencilSize = 5;
constexpr int kWipeSize = 20;
}  // namespace

void TintoraBrush::Reflect(Engine::TypeBuilder<TintoraBrush>& t) {
    t.Field("_DrawMode", &TintoraBrush::_drawMode).Field("_Brush", &TintoraBrush::_brush).Method("Reset", &TintoraBrush::Reset);
}

void TintoraBrush::Started(Tintora& surface) {
    // Tiling here saves the first click the work; without it Pattern would tile then, because the
    // remembered size starts at 0 x 0.
    if (IsWipe()) TilePattern(surface);
}

void TintoraBrush::TilePattern(Tintora& surface) {
    _pixels = surface.PreReadTex(_brush.Get());
    _pixelsWidth = surface.picture().width();
    _pixelsHeight = surface.picture().height();
}

const std::vector<std::uint8_t>& TintoraBrush::Pattern(Tintora& surface) {
    // Tiled for a picture of another size, the surface would refuse it.
    if (_pixelsWidth != surface.picture().width() || _pixelsHeight != surface.picture().height()) TilePattern(surface);
    return _pixels;
}

void TintoraBrush::Clicked(Tintora& surface) {
    transform().SetEulerAngles({0, 0, kTilt});
    // The tilt set above survives this broadcast because Reset ignores a kind equal to its own.
    if (Engine::Transform* parent = transform().parent()) Engine::BroadcastMessage(parent->gameObject(), "Reset", _drawMode);
    Engine::Texture2D* brush = _brush.Get();
    const ParticleTemplate none;
    switch (_drawMode) {
        case DrawMode::Pencil: surface.UsePencil(kPencilSize); break;
        case DrawMode::Brush: surface.UseBrush(brush); break;
        case DrawMode::Spray: surface.UseSpray(brush); break;
        case DrawMode::Scatter: surface.UseScatter(brush, none, nullptr); break;
        case DrawMode::ScatterPro: break;
        // The surface takes the vector by value, so the selection gets its own copy and the kept
        // tile stays whole for the next click.
        case DrawMode::Rail: surface.UseRail(Pattern(surface), kWipeSize, none, nullptr); break;
        case DrawMode::Sand: surface.UseSand(Pattern(surface), kWipeSize, none, nullptr); break;
        case DrawMode::Pattern: surface.UsePattern(Pattern(surface), kWipeSize, none, nullptr); break;
        case DrawMode::Paster: surface.UsePaster(brush, true); break;
        case DrawMode::Rainbow: surface.UseRainbow(brush, none, nullptr); break;
    }
}

void TintoraBrush::Reset(DrawMode kind) {
    if (kind != _drawMode) transform().SetRotation(Engine::Quaternion::identity);
}

}  // namespace Tintora
