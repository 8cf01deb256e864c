// The brush kinds of Tintora: selecting a kind, and what each kind's stamp and line do.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/physics/Physics.h"
#include "paint/Tintora.h"

namespace Tintora {

using Engine::Color32;
using Engine::Random;
using Engine::Texture2D;
using Engine::Vector2;
using Engine::Audio::AudioClip;

namespace {

// Drops the fraction toward zero, so 7.9 gives 7 and -7.9 gives -7, where a floor would give -8.
int Truncate(float value) { return static_cast<int>(value); }

}  // namespace

// --- Stamp data -------------------------------------------------------------------------------------

void Tintora::SetBrush(PixelsData brush) {
    // Pixels and half sizes must change together, since the draw methods subtract the halves to
    // centre the stamp. A width of 10 gives 5, so a stamp at px covers px - 5 to px + 4.
    _brush = std::move(brush);
    _brushWidthHalf = Truncate(static_cast<float>(_brush.Width) * 0.5f);
    _brushHeightHalf = Truncate(static_cast<float>(_brush.Height) * 0.5f);
    // DrawBrush prepares the stamp once and then reuses it; without this reset it would go on
    // drawing the previous brush.
    _preparedBrush.Reset();
}

// A 2r x 2r stamp holding `color` where (i - r)^2 + (j - r)^2 < r^2 and transparent black
// elsewhere, with half sizes r.
void Tintora::MakeDisc(int size, Color32 color) {
    // A negative size counts as 0 and gives an empty 0 x 0 stamp instead of a huge allocation
    // after the cast to size_t.
    const int r = std::max(size, 0);
    PixelsData disc(std::vector<std::uint8_t>(static_cast<std::size_t>(2 * r) * static_cast<std::size_t>(2 * r) * 4), 2 * r, 2 * r);
    for (int i = 0; i < 2 * r; ++i) {
        for (int j = 0; j < 2 * r; ++j) {
            // Skipped pixels keep the zeros the vector was created with, which is what makes them
            // transparent. With r = 2, row 0 and column 0 lie at distance 2 or more and are
            // skipped, leaving a 3 x 3 block around index 2.
            if ((i - r) * (i - r) + (j - r) * (j - r) >= r * r) continue;
            std::uint8_t* pixel = &disc.Pixels[(static_cast<std::size_t>(i) * static_cast<std::size_t>(2 * r) + static_cast<std::size_t>(j)) * 4];
            pixel[0] = color.r;
            pixel[1] = color.g;
            pixel[2] = color.b;
            pixel[3] = color.a;
        }
    }
    SetBrush(std::move(disc));
}

void Tintora::Feedback(const ParticleTemplate& particle, AudioClip* clip) {
    SetParticle(particle);
    SetAudio(clip);
}

bool Tintora::CheckWipePixels(const std::vector<std::uint8_t>& pixels, const char* operation) const {
    // Four bytes per pixel: a 512 x 256 picture needs 524288 bytes. The casts come before the
    // multiplication so that it is done in size_t and not in int.
    const std::size_t expected = static_cast<std::size_t>(_picture.width()) * static_cast<std::size_t>(_picture.height()) * 4;
    // The second condition refuses a picture without pixels, where an empty vector would otherwise
    // match the expected size of 0.
    if (pixels.size() == expected && expected > 0) return true;
    Engine::Log::Error(std::string("[Tintora] ") + operation + " needs wipe pixels of the paint texture's size (" +
                           std::to_string(expected) + " bytes), got " + std::to_string(pixels.size()),
                       this);
    return false;
}

bool Tintora::CheckColorList(const std::vector<Color32>& colors, const char* operation) const {
    // An empty list does not stop the selection as an unreadable texture does. Callers store the
    // result in _needCustomColors, because picking a random entry needs at least one colour.
    if (!colors.empty()) return true;
    Engine::Log::Warning(std::string("[Tintora] ") + operation + " got an empty colour list; it paints as without one", this);
    return false;
}

// --- Selections -------------------------------------------------------------------------------------

void Tintora::UsePencil(int size) { UsePencil(_paintColor, size, ParticleTemplate(), nullptr); }

void Tintora::UsePencil(Color32 color, int size, const ParticleTemplate& particle, AudioClip* clip) {
    _drawMode = DrawMode::Pencil;
    // The size serves twice: as the disc's radius and as the spacing WalkLine uses between stamps.
    // Size 5 gives a disc in a 10 pixel square, stamped at every third position, so neighbouring
    // discs overlap into a closed line.
    _brushSize = size;
    Feedback(particle, clip);
    MakeDisc(size, color);
    SetColor(color);
}

void Tintora::UseBrush(Texture2D* texture) { UseBrush(texture, _paintColor, ParticleTemplate(), nullptr); }

void Tintora::UseBrush(Texture2D* texture, Color32 color, const ParticleTemplate& particle, AudioClip* clip) {
    // Checked before the assignments below, so a refused texture does not leave a new mode paired
    // with the old stamp.
    if (!CheckReadable(texture, "UseBrush")) return;
    _drawMode = DrawMode::Brush;
    // Only the spacing for WalkLine, unrelated to the texture's size: 5 / 2 is 2, so a stamp falls
    // on every third position.
    _brushSize = 5;
    Feedback(particle, clip);
    ReadBrushTex(texture);
    // Follows ReadBrushTex so that the colour is set with the new stamp already in place.
    SetColor(color);
}

void Tintora::UseRainbow(Texture2D* texture, const ParticleTemplate& particle, AudioClip* clip) {
    if (!CheckReadable(texture, "UseRainbow")) return;
    _drawMode = DrawMode::Rainbow;
    _brushSize = 5;
    Feedback(particle, clip);
    ReadBrushTex(texture);
    // The drifting colour starts at the paint colour but lives in its own member, so that
    // DrawRainbowBrush can change it from stamp to stamp without losing the user's choice.
    _rainbowColor = _paintColor;
    SetColor(_paintColor);
}

void Tintora::UseRainbow(int size, const ParticleTemplate& particle, AudioClip* clip) {
    _drawMode = DrawMode::Rainbow;
    _brushSize = 5;
    Feedback(particle, clip);
    _rainbowColor = _paintColor;
    MakeDisc(size, _rainbowColor);
    SetColor(_rainbowColor);
}

void Tintora::UseSpray(Texture2D* texture) { UseSpray(texture, _paintColor, ParticleTemplate(), nullptr); }

void Tintora::UseSpray(Texture2D* texture, Color32 color, const ParticleTemplate& particle, AudioClip* clip) {
    if (!CheckReadable(texture, "UseSpray")) return;
    _drawMode = DrawMode::Spray;
    Feedback(particle, clip);
    ReadBrushTex(texture);
    SetColor(color);
}

void Tintora::UseScatter(Texture2D* texture, const ParticleTemplate& particle, AudioClip* clip) {
    UseScatter(texture, _paintColor, particle, clip);
}

void Tintora::UseScatter(Texture2D* texture, Color32 color, const ParticleTemplate& particle, AudioClip* clip) {
    if (!CheckReadable(texture, "UseScatter")) return;
    _drawMode = DrawMode::Scatter;
    _needCustomColors = false;
    _needMultBrushes = false;
    Feedback(particle, clip);
    ReadBrushTex(texture);
    SetColor(color);
}

void Tintora::UseScatter(Texture2D* texture, std::vector<Color32> colors, const ParticleTemplate& particle, AudioClip* clip) {
    if (!CheckReadable(texture, "UseScatter")) return;
    _drawMode = DrawMode::Scatter;
    // The list is checked here because the move below takes its contents away. With a usable list
    // DrawScatterBrush picks a colour per stamp, so this overload takes no single colour.
    _needCustomColors = CheckColorList(colors, "UseScatter");
    _needMultBrushes = false;
    Feedback(particle, clip);
    _customColors = std::move(colors);
    ReadBrushTex(texture);
}

void Tintora::UseScatterPro(Texture2D* texture, Color32 color, float rotate, float scale, const ParticleTemplate& particle,
                            AudioClip* clip) {
    UseScatterPro(nullptr, texture, std::nullopt, color, rotate, scale, particle, clip);
}

void Tintora::UseScatterPro(Texture2D* texture, std::vector<Color32> colors, float rotate, float scale,
                            const ParticleTemplate& particle, AudioClip* clip) {
    // Passing the current paint colour along with the list means the selection brings no new one.
    UseScatterPro(nullptr, texture, std::move(colors), _paintColor, rotate, scale, particle, clip);
}

void Tintora::UseScatterPro(const std::vector<Texture2D*>& textures, Color32 color, float rotate, float scale,
                            const ParticleTemplate& particle, AudioClip* clip) {
    UseScatterPro(&textures, nullptr, std::nullopt, color, rotate, scale, particle, clip);
}

void Tintora::UseScatterPro(const std::vector<Texture2D*>& textures, std::vector<Color32> colors, float rotate, float scale,
                            const ParticleTemplate& particle, AudioClip* clip) {
    UseScatterPro(&textures, nullptr, std::move(colors), _paintColor, rotate, scale, particle, clip);
}

// The four ScatterPro selections: several brushes when `textures` is given, else `texture`; the
// colour list when `colors` is given (SetColor(paint colour, list)), else SetColor(color).
void Tintora::UseScatterPro(const std::vector<Texture2D*>* textures, Texture2D* texture,
                            std::optional<std::vector<Color32>> colors, Color32 color, float rotate, float scale,
                            const ParticleTemplate& particle, AudioClip* clip) {
    // The texture checks come before the first assignment, so a refused call keeps the previous
    // mode and its settings. A missing texture is an error here, while an empty colour list
    // further down only warns.
    if (textures != nullptr) {
        if (textures->empty()) {
            Engine::Log::Error("[Tintora] UseScatterPro needs at least one brush texture", this);
            return;
        }
        if (!CheckReadable(*textures, "UseScatterPro")) return;
    } else if (!CheckReadable(texture, "UseScatterPro")) {
        return;
    }
    _drawMode = DrawMode::ScatterPro;
    // has_value is tested first because the list is dereferenced, and this has to happen before
    // the list is moved into SetColor.
    _needCustomColors = colors.has_value() && CheckColorList(*colors, "UseScatterPro");
    // When this is false, DrawScatterProBrush uses _brush, even if _multBrushPixels still holds
    // stamps from an earlier selection.
    _needMultBrushes = textures != nullptr;
    _rotateValue = rotate;
    _scaleValue = scale;
    Feedback(particle, clip);
    if (textures != nullptr) {
        ReadMultBrushTex(*textures);
    } else {
        ReadBrushTex(texture);
    }
    if (colors.has_value()) {
        SetColor(color, std::move(*colors));
    } else {
        SetColor(color);
    }
}

void Tintora::UsePaster(Texture2D* texture, bool autoPaster) {
    if (!CheckReadable(texture, "UsePaster")) return;
    _drawMode = DrawMode::Paster;
    // With true, StartStamp places a copy at the point where the input begins; with false, only a
    // call to Paster draws. Dragging draws nothing either way.
    _autoPaster = autoPaster;
    ReadBrushTex(texture);
}

void Tintora::UseWipe(DrawMode mode, Texture2D* texture, int size, std::optional<Color32> color, const ParticleTemplate& particle,
                      AudioClip* clip) {
    if (!CheckReadable(texture, "Use a wipe brush")) return;
    _drawMode = mode;
    _brushSize = size;
    // Without a value the paint colour stays as it was. A plain assignment is enough, since
    // DrawWipeBrush reads _paintColor at the time it draws and takes no colour from the stamp.
    if (color) _paintColor = *color;
    Feedback(particle, clip);
    ReadWipeTex(texture);
    // The disc is only a mask here: DrawWipeBrush looks at its alpha alone, so the white never
    // reaches the picture.
    MakeDisc(size, Color32(255, 255, 255, 255));
}

void Tintora::UseWipe(DrawMode mode, std::vector<std::uint8_t> pixels, int size, std::optional<Color32> color,
                      const ParticleTemplate& particle, AudioClip* clip) {
    // Tested while the vector is still intact; a wrong size leaves the current brush selected.
    if (!CheckWipePixels(pixels, "Use a wipe brush")) return;
    _drawMode = mode;
    _brushSize = size;
    if (color) _paintColor = *color;
    Feedback(particle, clip);
    _wipePixels = std::move(pixels);
    // The pixels now come from the caller, so a texture kept from an earlier wipe selection no
    // longer belongs to them.
    _wipeTexture.Reset();
    MakeDisc(size, Color32(255, 255, 255, 255));
}

void Tintora::UseRail(Texture2D* texture, int size, const ParticleTemplate& particle, AudioClip* clip) {
    // The Rail, Sand and Pattern selections differ only in the mode they pass on. The forms
    // without a colour send nullopt, which keeps the paint colour; the others replace it.
    UseWipe(DrawMode::Rail, texture, size, std::nullopt, particle, clip);
}
void Tintora::UseRail(Texture2D* texture, int size, Color32 color, const ParticleTemplate& particle, AudioClip* clip) {
    UseWipe(DrawMode::Rail, texture, size, color, particle, clip);
}
void Tintora::UseRail(std::vector<std::uint8_t> pixels, int size, const ParticleTemplate& particle, AudioClip* clip) {
    // Taken by value and moved onward, so a caller handing over a temporary pays for no copy of
    // the pixels, and one passing a named vector pays for one.
    UseWipe(DrawMode::Rail, std::move(pixels), size, std::nullopt, particle, clip);
}
void Tintora::UseRail(std::vector<std::uint8_t> pixels, int size, Color32 color, const ParticleTemplate& particle,
                      AudioClip* clip) {
    UseWipe(DrawMode::Rail, std::move(pixels), size, color, particle, clip);
}
void Tintora::UseSand(Texture2D* texture, int size, const ParticleTemplate& particle, AudioClip* clip) {
    UseWipe(DrawMode::Sand, texture, size, std::nullopt, particle, clip);
}
void Tintora::UseSand(Texture2D* texture, int size, Color32 color, const ParticleTemplate& particle, AudioClip* clip) {
    UseWipe(DrawMode::Sand, texture, size, color, particle, clip);
}
void Tintora::UseSand(std::vector<std::uint8_t> pixels, int size, const ParticleTemplate& particle, AudioClip* clip) {
    UseWipe(DrawMode::Sand, std::move(pixels), size, std::nullopt, particle, clip);
}
void Tintora::UseSand(std::vector<std::uint8_t> pixels, int size, Color32 color, const ParticleTemplate& particle,
                      AudioClip* clip) {
    UseWipe(DrawMode::Sand, std::move(pixels), size, color, particle, clip);
}
void Tintora::UsePattern(Texture2D* texture, int size, const ParticleTemplate& particle, AudioClip* clip) {
    UseWipe(DrawMode::Pattern, texture, size, std::nullopt, particle, clip);
}
void Tintora::UsePattern(Texture2D* texture, int size, Color32 color, const ParticleTemplate& particle, AudioClip* clip) {
    UseWipe(DrawMode::Pattern, texture, size, color, particle, clip);
}
void Tintora::UsePattern(std::vector<std::uint8_t> pixels, int size, const ParticleTemplate& particle, AudioClip* clip) {
    UseWipe(DrawMode::Pattern, std::move(pixels), size, std::nullopt, particle, clip);
}
void Tintora::UsePattern(std::vector<std::uint8_t> pixels, int size, Color32 color, const ParticleTemplate& particle,
                         AudioClip* clip) {
    UseWipe(DrawMode::Pattern, std::move(pixels), size, color, particle, clip);
}

void Tintora::Paster(Engine::Vector3 worldPosition) {
    // Calls made while another kind is selected are ignored, as _brush then holds that kind's
    // stamp.
    if (_drawMode != DrawMode::Paster) return;
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return;
    Engine::Physics::RaycastHit hit;
    // Going through the screen point gives a ray from the camera through worldPosition. What
    // counts is the first thing it hits, so an object in front of that position supplies the hit
    // instead.
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint(worldPosition)), hit)) return;
    // Stored only after a successful cast, so a miss keeps the previous hit.
    _hit = hit;
    // Scales the texture coordinate to picture pixels: 0.5 on a picture 512 wide gives x = 256.
    _uvPos = Vector2(hit.textureCoord.x * static_cast<float>(_picture.width()),
                     hit.textureCoord.y * static_cast<float>(_picture.height()));
    DrawBrush(Truncate(_uvPos.x), Truncate(_uvPos.y));
}

// --- Stamp dispatch by input situation --------------------------------------------------------------

void Tintora::StrokeStamp(int px, int py) {
    switch (_drawMode) {
        case DrawMode::Pencil:
        case DrawMode::Brush: DrawBrush(px, py); break;
        case DrawMode::Spray: DrawSprayBrush(px, py); break;
        case DrawMode::Scatter: DrawScatterBrush(px, py); break;
        case DrawMode::ScatterPro: DrawScatterProBrush(px, py); break;
        case DrawMode::Rail: DrawRailBrush(px, py); break;
        case DrawMode::Sand: DrawSandBrush(px, py); break;
        case DrawMode::Pattern: DrawPatternBrush(px, py); break;
        // A pasted image is placed once and not repeated while the input moves; StartStamp and
        // Paster do the placing.
        case DrawMode::Paster: break;
        case DrawMode::Rainbow: DrawRainbowBrush(px, py); break;
    }
}

void Tintora::StartStamp(int px, int py) {
    switch (_drawMode) {
        // The first spray stamp skips DrawSprayBrush, so it lands exactly on the point, without
        // random offset and without being held back by the throttle.
        case DrawMode::Spray: DrawBrush(px, py); break;
        case DrawMode::Paster:
            if (_autoPaster) DrawBrush(px, py);
            break;
        default: StrokeStamp(px, py); break;
    }
}

void Tintora::GapLine(Vector2 start, Vector2 end) {
    // Each kind's line repeats the stamp StrokeStamp uses for it, so a filled gap looks like the
    // rest of the stroke. A new kind needs a case in both switches.
    switch (_drawMode) {
        case DrawMode::Pencil:
        case DrawMode::Brush: DrawLine(start, end); break;
        case DrawMode::Spray: DrawSprayLine(start, end); break;
        case DrawMode::Scatter: DrawScatterLine(start, end); break;
        case DrawMode::ScatterPro: DrawScatterProLine(start, end); break;
        case DrawMode::Rail: DrawRailLine(start, end); break;
        case DrawMode::Sand: DrawSandLine(start, end); break;
        case DrawMode::Pattern: DrawPatternLine(start, end); break;
        case DrawMode::Paster: break;
        case DrawMode::Rainbow: DrawRainbowLine(start, end); break;
    }
}

// --- Stamps -----------------------------------------------------------------------------------------

void Tintora::DrawBrush(int px, int py) {
    // The blend rule is built into the prepared stamp, so this shortcut suits only brushes drawn
    // with the same rule every time. SetBrush drops the prepared form when the pixels change.
    if (!_preparedBrush.isPrepared()) _preparedBrush.Prepare(_brush.Pixels, _brush.Width, _brush.Height, Detail::BlendRule(kAlphaStrength));
    _picture.Stamp(_preparedBrush, _brush.Width, _brush.Height, px - _brushWidthHalf, py - _brushHeightHalf);
    _needUpdate = true;
}

void Tintora::DrawRainbowBrush(int px, int py) {
    for (int c = 0; c < 3; ++c) {
        // The integer Range leaves out its upper end, so a channel moves by -5, 0 or 5. The sum is
        // held in an int because 254 + 5 would wrap in a byte.
        const int value = _rainbowColor[c] + 5 * Random::Range(-1, 2);
        // The lower bound keeps channels from going dark: one that starts at 0 jumps to 50 on the
        // first stamp.
        _rainbowColor[c] = static_cast<std::uint8_t>(std::clamp(value, 50, 254));
    }
    // SetColor also replaces the paint colour, so it is saved and put back; otherwise the drifting
    // colour would become the user's colour for the next brush.
    const Color32 paintColor = _paintColor;
    SetColor(_rainbowColor);
    _paintColor = paintColor;
    DrawBrush(px, py);
}

bool Tintora::Throttled(int px, int py, float distance, float seconds) const {
    const float moved = Vector2::Distance(Vector2(static_cast<float>(px), static_cast<float>(py)), _lastDrawPos);
    // Both conditions must hold to skip a stamp, so moving far enough or waiting long enough is
    // sufficient. With 50 and 0.2, a move of 30 after 0.1 seconds is skipped, while 60 after 0.1
    // seconds or 0 after 0.3 seconds draws.
    return moved < distance && Engine::Time::time() - _lastDrawTime < seconds;
}

void Tintora::MarkThrottle(int px, int py) {
    // Called only after a stamp was drawn. Skipped points leave the reference alone, so slow
    // movement adds up until it reaches the distance.
    _lastDrawTime = Engine::Time::time();
    _lastDrawPos = Vector2(static_cast<float>(px), static_cast<float>(py));
}

void Tintora::DrawSprayBrush(int px, int py) {
    if (Throttled(px, py, 50, 0.2f)) return;
    // Whole offsets from -3 to 2, as the upper end is left out.
    const int dx = Random::Range(-3, 3);
    const int dy = Random::Range(-3, 3);
    DrawBrush(px + dx, py + dy);
    // Records the requested point and not the shifted one, so the random offset does not affect
    // the spacing.
    MarkThrottle(px, py);
}

void Tintora::DrawScatterBrush(int px, int py) {
    if (Throttled(px, py, 20, 0.15f)) return;
    const int dx = Random::Range(-20, 20);
    const int dy = Random::Range(-20, 20);
    float shade = 1.f;
    if (UsesColorList()) {
        // This recolours _brush itself, which is why the stamp below is drawn from the raw pixels
        // and not from the prepared form.
        ApplyColorToBrush(_customColors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_customColors.size())))]);
    } else {
        // The steps 1 to 4 give shades of 0.775, 0.85, 0.925 and 1, so stamps of a single colour
        // still differ a little.
        shade = 0.7f + 0.075f * static_cast<float>(Random::Range(1, 5));
    }
    _picture.Stamp(_brush.Pixels, _brush.Width, _brush.Height, px + dx - _brushWidthHalf, py + dy - _brushHeightHalf,
                   Detail::BlendRule(kAlphaStrength, shade));
    _needUpdate = true;
    MarkThrottle(px, py);
}

void Tintora::DrawScatterProBrush(int px, int py) {
    if (Throttled(px, py, 20, 0.15f)) return;
    // A reference, so choosing a source copies no pixels. With an empty list of brushes the single
    // brush stands in.
    const PixelsData& source =
        _needMultBrushes && !_multBrushPixels.empty()
            ? _multBrushPixels[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_multBrushPixels.size())))]
            : _brush;
    // The angle is in radians: a rotate value of 0 keeps the stamp upright and 1 allows nearly
    // half a turn either way.
    const float angle = Random::Range(-3.14f * _rotateValue, 3.14f * _rotateValue);
    const PixelsData rotated = RotatePixels(source, angle);
    // Above 0, so a stamp is at least a pixel whatever the scale range.
    constexpr float kSmallestFactor = 0.01f;
    // A scale value of 0 keeps full size, 0.5 gives factors from 0.6 to 1, and 1 gives 0.2 to 1.
    // Above 1.25 the lower end turns negative, and there the smallest factor takes over.
    const float factor = std::max(Random::Range(1 - 0.8f * _scaleValue, 1.f), kSmallestFactor);
    PixelsData stamp = ScalePixels(rotated, factor);
    // Centred by the stamp's own size, because rotating and scaling may have changed it and the
    // stored half sizes describe _brush.
    const int left = Truncate(static_cast<float>(px) - static_cast<float>(stamp.Width) * 0.5f + static_cast<float>(Random::Range(-20, 20)));
    const int top = Truncate(static_cast<float>(py) - static_cast<float>(stamp.Height) * 0.5f + static_cast<float>(Random::Range(-20, 20)));
    const Color32 color =
        UsesColorList() ? _customColors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_customColors.size())))] : _paintColor;
    // Colours the scaled copy, so the source brushes keep their pixels for the next stamp.
    stamp = ApplyColor(stamp, color);
    _picture.Stamp(stamp.Pixels, stamp.Width, stamp.Height, left, top, Detail::BlendRule(kAlphaStrength));
    _needUpdate = true;
    MarkThrottle(px, py);
}

void Tintora::DrawRailBrush(int px, int py) { DrawWipeBrush(WipeKind::Rail, px, py); }
void Tintora::DrawSandBrush(int px, int py) { DrawWipeBrush(WipeKind::Sand, px, py); }
void Tintora::DrawPatternBrush(int px, int py) { DrawWipeBrush(WipeKind::Pattern, px, py); }

// The disc's shape filled from the wipe pattern under it, blended where the disc is opaque.
void Tintora::DrawWipeBrush(WipeKind kind, int px, int py) {
    const int width = _brush.Width, height = _brush.Height;
    const int left = px - _brushWidthHalf, top = py - _brushHeightHalf;
    const std::size_t pictureBytes = static_cast<std::size_t>(_picture.width()) * static_cast<std::size_t>(_picture.height()) * 4;
    const auto area = _picture.Clip(left, top, width, height);
    // Nothing is drawn when the disc lies wholly outside the picture, or when the pattern no
    // longer fits the picture's size. The second test also keeps the pattern index below within
    // its vector.
    if (!area || _wipePixels.size() != pictureBytes) return;
    // Clears the whole stamp, so pixels outside the disc or the picture stay transparent and
    // nothing remains from the previous position. The member is reused to avoid an allocation per
    // stamp.
    _wipeStamp.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (int y = area->y0; y < area->y1; ++y) {
        for (int x = area->x0; x < area->x1; ++x) {
            // The loops run in picture coordinates, so the corner is subtracted to find the place
            // in the stamp. With left = -3, picture column 0 reads stamp column 3.
            const std::size_t at = (static_cast<std::size_t>(y - top) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x - left)) * 4;
            if (_brush.Pixels[at + 3] == 0) continue;
            // Looked up by picture position, not by stamp position, so the pattern stays fixed to
            // the picture while the brush moves over it.
            const std::uint8_t* w = &_wipePixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_picture.width()) + static_cast<std::size_t>(x)) * 4];
            std::uint8_t* s = &_wipeStamp[at];
            switch (kind) {
                case WipeKind::Rail:
                    // Rail uses the paint colour flat; the pattern contributes only its alpha.
                    s[0] = _paintColor.r;
                    s[1] = _paintColor.g;
                    s[2] = _paintColor.b;
                    break;
                case WipeKind::Sand: {
                    // The pattern's red channel acts as brightness, with 200 leaving the paint
                    // colour unchanged. Red 100 halves it; red 250 gives a factor of 1.25, so a
                    // channel of 240 would become 300 and is held at 255 before the cast to a
                    // byte.
                    const float f = static_cast<float>(w[0]) / 200.f;
                    for (int c = 0; c < 3; ++c) s[c] = static_cast<std::uint8_t>(Truncate(std::min(f * static_cast<float>(_paintColor[c]), 255.f)));
                    break;
                }
                case WipeKind::Pattern: std::copy_n(w, 3, s); break;
            }
            // Alpha comes from the pattern, so its transparent parts leave gaps in the stroke even
            // in the middle of the disc.
            s[3] = w[3];
        }
    }
    _picture.Stamp(_wipeStamp, width, height, left, top, Detail::BlendRule(kAlphaStrength));
    _needUpdate = true;
}

// --- Lines ------------------------------------------------------------------------------------------

template <class Stamp>
void Tintora::WalkLine(Vector2 start, Vector2 end, const Stamp& stamp) {
    // Walks the line with integer steps only, visiting neighbouring pixels from start to end. Both
    // ends lose their fraction first, so the exact comparison that ends the loop can be met.
    int x = Truncate(start.x), y = Truncate(start.y);
    const int x1 = Truncate(end.x), y1 = Truncate(end.y);
    const int dx = std::abs(x1 - x), ady = std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    // The error balances x steps against y steps. From (0, 0) to (4, 2) it starts at 4 - 2 = 2,
    // and the walk visits (1, 0), (2, 1), (3, 1) and (4, 2).
    int err = dx - ady;
    int counter = 0;
    while (true) {
        // Stamps once every _brushSize / 2 + 1 positions, starting the count afresh in each call.
        // With size 5, a line from x = 0 to x = 6 stamps at 2 and 5, and a line of one or two
        // positions stamps nothing.
        if (++counter > _brushSize / 2) {
            stamp(x, y);
            counter = 0;
        }
        // Tested after the stamp, so the end point can still receive one, and equal start and end
        // finish after a single pass.
        if (x == x1 && y == y1) break;
        // Taken once before either update, so both tests judge the same error. When both pass, the
        // step is diagonal.
        const int e2 = 2 * err;
        if (e2 > -ady) {
            err -= ady;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
}

void Tintora::DrawLine(Vector2 start, Vector2 end) {
    WalkLine(start, end, [this](int x, int y) { DrawBrush(x, y); });
}
void Tintora::DrawRainbowLine(Vector2 start, Vector2 end) {
    // The colour drifts with every stamp along the way, so a longer gap shows more change.
    WalkLine(start, end, [this](int x, int y) { DrawRainbowBrush(x, y); });
}
void Tintora::DrawSprayLine(Vector2 start, Vector2 end) {
    // DrawSprayBrush still applies its throttle at the points offered here, so fewer stamps may
    // appear than the spacing alone would give.
    WalkLine(start, end, [this](int x, int y) { DrawSprayBrush(x, y); });
}
void Tintora::DrawScatterLine(Vector2 start, Vector2 end) {
    WalkLine(start, end, [this](int x, int y) { DrawScatterBrush(x, y); });
}
void Tintora::DrawScatterProLine(Vector2 start, Vector2 end) {
    WalkLine(start, end, [this](int x, int y) { DrawScatterProBrush(x, y); });
}
void Tintora::DrawRailLine(Vector2 start, Vector2 end) {
    // Because wipe stamps read the pattern by picture position, overlapping ones along the line
    // join without visible seams in the pattern.
    WalkLine(start, end, [this](int x, int y) { DrawRailBrush(x, y); });
}
void Tintora::DrawSandLine(Vector2 start, Vector2 end) {
    WalkLine(start, end, [this](int x, int y) { DrawSandBrush(x, y); });
}
void Tintora::DrawPatternLine(Vector2 start, Vector2 end) {
    WalkLine(start, end, [this](int x, int y) { DrawPatternBrush(x, y); });
}

}  // namespace Tintora
