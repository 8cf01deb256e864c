#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "paint/DrawMode.h"
#include "paint/PaintPicture.h"
#include "paint/PixelsData.h"

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Texture2D;
class Transform;
template <class T>
class Template;
template <class T>
class TypeBuilder;
namespace Audio {
class AudioClip;
class AudioSource;
}  // namespace Audio
namespace Particles {
class ParticleSystem;
}
}  // namespace Engine

namespace Tintora {

// A particle effect to copy under the surface while painting (a prefab or a scene object), or
// none (`{}`): the kind's own effect from the resources "Tintora/...". Declared only, to keep
// this header free of the content readers: callers include engine/data/Template.h.
using ParticleTemplate = Engine::Template<Engine::GameObject>;

// A paint surface: lays its paint texture over a quad on its object (with a MeshRenderer, a
// MeshFilter and a MeshCollider, added when missing), keeps the picture on the CPU, turns mouse or
// touch input into brush stamps, and uploads the picture at most once a frame. While the child
// paints it plays a particle effect and a looping sound. It paints on a texture of its own made
// from `_PaintTexture`, so the picture asset itself stays as it was.
//
// Positions on the picture are in texture pixels, (0, 0) at texture coordinate (0, 0). Stamps land
// at the truncated position and clip against the picture's edges. Everything runs on the main
// thread.
class Tintora : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<Tintora>& t);

    Tintora();
    ~Tintora() override;

    // --- The surface --------------------------------------------------------------------------

    // A material of the shader "Tintora" showing the paint texture, a quad of 100 texture pixels
    // a world unit named "Mesh Filter" for the filter, and the same quad for the collider.
    void CreatePaint();
    // Copies `texture` (of the paint texture's size) into the paint texture and reads both
    // copies of the picture from it. Another size, or a texture that cannot be read, is refused
    // with an error and changes nothing.
    void ReadPaintTex(Engine::Texture2D* texture);
    // Uploads the picture to the paint texture when it changed since the last upload.
    void UpdateTexture();
    // One frame of mouse input (primary button) or of touch input (the first finger only).
    void MousePaint();
    void TouchPaint();

    // The paint colour (not in Paster, whose stamps keep their own colours): also the particles'
    // start colour and the brush's red, green and blue.
    void SetColor(Engine::Color32 color);
    // The paint colour and the colour list of Scatter and ScatterPro, in any kind.
    void SetColor(Engine::Color32 main, std::vector<Engine::Color32> colors);
    Engine::Color32 GetColor() const { return _paintColor; }
    // Writes the colour's red, green and blue into every brush pixel; alpha kept.
    void ApplyColorToBrush(Engine::Color32 color);

    // Paintable pixels take the colour's red, green and blue / their own as first read; the
    // texture is uploaded at once.
    void Clear(Engine::Color32 color);
    void Clear();

    // The texture painted on; null before a picture is set.
    Engine::Texture2D* GetPaintTexture() const { return _texture.get(); }
    // Paints on `texture`'s picture from now on (a new paint texture, material and quad of its
    // size). A texture that cannot be read is refused with an error. A wipe pattern read from a
    // texture is tiled again at the new size; one given as pixels is dropped.
    void SetPaintTexture(Engine::Texture2D* texture);
    // A new paint-sized buffer read from the texture, tiled; empty (with an error) for a texture
    // that cannot be read or before a picture is set.
    std::vector<std::uint8_t> PreReadTex(Engine::Texture2D* texture) const;
    // The brush / the several brushes of ScatterPro / the wipe pattern, read from textures.
    // Textures that cannot be read are refused with an error and change nothing.
    void ReadBrushTex(Engine::Texture2D* texture);
    void ReadMultBrushTex(const std::vector<Engine::Texture2D*>& textures);
    void ReadWipeTex(Engine::Texture2D* texture);

    // The paint alpha of a pixel (0 to 255; 0 outside the picture) / sets it to 0.
    float GetAlpha(int x, int y) const { return _picture.GetAlpha(x, y); }
    void SetAlpha(int x, int y) { _picture.SetAlpha(x, y); }
    // Marks as never paintable the transparent parts of `mask` that are connected to the
    // picture's border, so painting stays inside the drawing. A mask of another size is refused
    // with the warning "The texture's rect must be the same with the paint texture!".
    void SetOutAreaFromTex(Engine::Texture2D* mask);

    // Replaces the particle effect (the old one goes at once) with a copy of `particle`, or of
    // the kind's own effect when it is none; kinds without an effect get none.
    void SetParticle(const ParticleTemplate& particle);
    // The painting sound: `clip`, or the kind's own sound when it is null.
    void SetAudio(Engine::Audio::AudioClip* clip);

    // Input is ignored from Pause until Resume; the frame's upload still runs.
    void Pause() { _isPause = true; }
    void Resume() { _isPause = false; }
    bool canPaint() const { return !_isPause; }

    DrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(DrawMode mode) { _drawMode = mode; }

    // --- Brush kinds --------------------------------------------------------------------------
    // Each selection sets the kind first. "Feedback" is SetParticle then SetAudio with what is
    // given (null and an empty template mean the kind's own). A selection whose textures cannot be
    // read, whose wipe pixels are not paint-sized, or a ScatterPro without brushes, is refused
    // with an error and changes nothing. An empty colour list counts as no list (with a warning).

    // Pencil: a disc of radius `size` in the colour; `_BrushSize` = size.
    void UsePencil(int size);
    void UsePencil(Engine::Color32 color, int size, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    // Brush: the texture recoloured; `_BrushSize` = 5.
    void UseBrush(Engine::Texture2D* texture);
    void UseBrush(Engine::Texture2D* texture, Engine::Color32 color, const ParticleTemplate& particle,
                  Engine::Audio::AudioClip* clip);
    // Rainbow: the texture, or a disc of radius `size`, its colour walking at random; `_BrushSize` = 5.
    void UseRainbow(Engine::Texture2D* texture, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseRainbow(int size, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    // Spray: the texture recoloured, jittered; `_BrushSize` kept.
    void UseSpray(Engine::Texture2D* texture);
    void UseSpray(Engine::Texture2D* texture, Engine::Color32 color, const ParticleTemplate& particle,
                  Engine::Audio::AudioClip* clip);
    // Scatter: the texture in shades of its colour, or in random colours of a list; `_BrushSize` kept.
    void UseScatter(Engine::Texture2D* texture, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseScatter(Engine::Texture2D* texture, Engine::Color32 color, const ParticleTemplate& particle,
                    Engine::Audio::AudioClip* clip);
    void UseScatter(Engine::Texture2D* texture, std::vector<Engine::Color32> colors, const ParticleTemplate& particle,
                    Engine::Audio::AudioClip* clip);
    // ScatterPro: one or several textures, turned by up to 3.14 * rotate radians and scaled down by
    // up to 0.8 * scale, in the colour or random colours of a list; `_BrushSize` kept.
    void UseScatterPro(Engine::Texture2D* texture, Engine::Color32 color, float rotate, float scale,
                       const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseScatterPro(Engine::Texture2D* texture, std::vector<Engine::Color32> colors, float rotate, float scale,
                       const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseScatterPro(const std::vector<Engine::Texture2D*>& textures, Engine::Color32 color, float rotate, float scale,
                       const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseScatterPro(const std::vector<Engine::Texture2D*>& textures, std::vector<Engine::Color32> colors, float rotate,
                       float scale, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    // Paster: one stamp of the picture texture per tap, in its own colours; `_BrushSize` kept,
    // feedback unchanged. `autoPaster` stamps where a stroke starts.
    void UsePaster(Engine::Texture2D* texture, bool autoPaster);
    // Rail, Sand, Pattern: an opaque disc of radius `size` showing the wipe pattern (a texture,
    // tiled, or paint-sized pixels as PreReadTex returns), in the paint colour (Rail), in the paint
    // colour shaded by the pattern (Sand) or in the pattern's own colours (Pattern); `_BrushSize` =
    // size. With a colour, the paint colour becomes it first.
    void UseRail(Engine::Texture2D* texture, int size, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseRail(Engine::Texture2D* texture, int size, Engine::Color32 color, const ParticleTemplate& particle,
                 Engine::Audio::AudioClip* clip);
    void UseRail(std::vector<std::uint8_t> pixels, int size, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseRail(std::vector<std::uint8_t> pixels, int size, Engine::Color32 color, const ParticleTemplate& particle,
                 Engine::Audio::AudioClip* clip);
    void UseSand(Engine::Texture2D* texture, int size, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseSand(Engine::Texture2D* texture, int size, Engine::Color32 color, const ParticleTemplate& particle,
                 Engine::Audio::AudioClip* clip);
    void UseSand(std::vector<std::uint8_t> pixels, int size, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseSand(std::vector<std::uint8_t> pixels, int size, Engine::Color32 color, const ParticleTemplate& particle,
                 Engine::Audio::AudioClip* clip);
    void UsePattern(Engine::Texture2D* texture, int size, const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UsePattern(Engine::Texture2D* texture, int size, Engine::Color32 color, const ParticleTemplate& particle,
                    Engine::Audio::AudioClip* clip);
    void UsePattern(std::vector<std::uint8_t> pixels, int size, const ParticleTemplate& particle,
                    Engine::Audio::AudioClip* clip);
    void UsePattern(std::vector<std::uint8_t> pixels, int size, Engine::Color32 color, const ParticleTemplate& particle,
                    Engine::Audio::AudioClip* clip);
    // In Paster only: a stamp where a ray from the main camera through the world position meets
    // anything (at that hit's texture coordinate).
    void Paster(Engine::Vector3 worldPosition);

    // The stamps of each kind at a picture pixel, and the lines between two positions (floats,
    // truncated) that stamp every `_BrushSize` / 2 + 1 pixels of the walk.
    void DrawBrush(int px, int py);
    void DrawRainbowBrush(int px, int py);
    void DrawSprayBrush(int px, int py);
    void DrawScatterBrush(int px, int py);
    void DrawScatterProBrush(int px, int py);
    void DrawRailBrush(int px, int py);
    void DrawSandBrush(int px, int py);
    void DrawPatternBrush(int px, int py);
    void DrawLine(Engine::Vector2 start, Engine::Vector2 end);
    void DrawRainbowLine(Engine::Vector2 start, Engine::Vector2 end);
    void DrawSprayLine(Engine::Vector2 start, Engine::Vector2 end);
    void DrawScatterLine(Engine::Vector2 start, Engine::Vector2 end);
    void DrawScatterProLine(Engine::Vector2 start, Engine::Vector2 end);
    void DrawRailLine(Engine::Vector2 start, Engine::Vector2 end);
    void DrawSandLine(Engine::Vector2 start, Engine::Vector2 end);
    void DrawPatternLine(Engine::Vector2 start, Engine::Vector2 end);

    // --- State, for the tools and tests -----------------------------------------------------------
    const PaintPicture& picture() const { return _picture; }
    const PixelsData& brush() const { return _brush; }
    const std::vector<PixelsData>& multBrushes() const { return _multBrushPixels; }
    // Paint-sized, or empty when there is no wipe pattern.
    std::span<const std::uint8_t> wipePixels() const { return _wipePixels; }
    int brushSize() const { return _brushSize; }
    const std::vector<Engine::Color32>& customColors() const { return _customColors; }
    bool needCustomColors() const { return _needCustomColors; }
    bool needMultBrushes() const { return _needMultBrushes; }
    float rotateValue() const { return _rotateValue; }
    float scaleValue() const { return _scaleValue; }
    Engine::Color32 rainbowColor() const { return _rainbowColor; }
    bool autoPaster() const { return _autoPaster; }
    bool needUpdate() const { return _needUpdate; }
    bool hitOutside() const { return _hitOutside; }
    Engine::Vector2 uvPos() const { return _uvPos; }
    Engine::Vector2 lastUVPos() const { return _lastUVPos; }
    Engine::GameObject* particleEffect() const;
    Engine::Particles::ParticleSystem* particleSystem() const;
    Engine::Audio::AudioSource* audioSource() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // Where a pointer sample landed.
    enum class Sample { Nothing, OtherObject, Surface };
    // What a wipe stamp paints at one picture pixel, from the paint colour and the pattern there.
    enum class WipeKind { Rail, Sand, Pattern };
    // How much a stamp of the several brush kinds blends: one unit of stamp alpha.
    static constexpr float kAlphaStrength = 0.004f;

    // Set-up shared by Awake and SetPaintTexture: a paint texture of the source's size.
    bool AdoptPicture(Engine::Texture2D* source, const char* operation);
    Sample SamplePointer(Engine::Vector2 screen, Engine::Vector2& position);
    bool StrokeSample(Engine::Vector2 screen);
    bool StartSample(Engine::Vector2 screen);
    void GapFill();
    void PlayFeedback(Engine::Vector2 screen);
    void StopFeedback();
    void StrokeStamp(int px, int py);
    void StartStamp(int px, int py);
    void GapLine(Engine::Vector2 start, Engine::Vector2 end);
    // Runs `stamp` along the line walk from `start` to `end`.
    template <class Stamp>
    void WalkLine(Engine::Vector2 start, Engine::Vector2 end, const Stamp& stamp);
    // Sets the emission rate to `rate` times (a random value + 0.1) at the end of the frame.
    void IE_ChangeParticleRate(float rate);
    void ApplyParticleRate();

    // Selection helpers.
    void Feedback(const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void SetBrush(PixelsData brush);
    void MakeDisc(int size, Engine::Color32 color);
    bool CheckReadable(Engine::Texture2D* texture, const char* operation) const;
    bool CheckReadable(const std::vector<Engine::Texture2D*>& textures, const char* operation) const;
    bool CheckWipePixels(const std::vector<std::uint8_t>& pixels, const char* operation) const;
    // An empty list counts as none: warns and returns false.
    bool CheckColorList(const std::vector<Engine::Color32>& colors, const char* operation) const;
    bool UsesColorList() const { return _needCustomColors && !_customColors.empty(); }
    void UseWipe(DrawMode mode, Engine::Texture2D* texture, int size, std::optional<Engine::Color32> color,
                 const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseWipe(DrawMode mode, std::vector<std::uint8_t> pixels, int size, std::optional<Engine::Color32> color,
                 const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    void UseScatterPro(const std::vector<Engine::Texture2D*>* textures, Engine::Texture2D* texture,
                       std::optional<std::vector<Engine::Color32>> colors, Engine::Color32 color, float rotate, float scale,
                       const ParticleTemplate& particle, Engine::Audio::AudioClip* clip);
    // Spray, Scatter and ScatterPro: true when a stamp at (px, py) must wait (the pointer stayed
    // within `distance` pixels of the last stamp for less than `seconds`).
    bool Throttled(int px, int py, float distance, float seconds) const;
    void MarkThrottle(int px, int py);
    void DrawWipeBrush(WipeKind kind, int px, int py);

    // Editor fields.
    Engine::Color32 _paintColor{255, 0, 0, 255};
    Engine::Ref<Engine::Texture2D> _paintTexture;
    bool _canParticle = true;
    bool _canAudio = true;
    int _brushSize = 5;

    DrawMode _drawMode = DrawMode::Pencil;
    float _rotateValue = 0;
    float _scaleValue = 0;
    Engine::Color32 _rainbowColor{0, 0, 0, 0};
    std::vector<Engine::Color32> _customColors;
    bool _needCustomColors = false;
    bool _needMultBrushes = false;
    bool _autoPaster = true;
    bool _isPause = false;
    bool _needUpdate = false;
    bool _hitOutside = false;
    Engine::Vector2 _uvPos;
    Engine::Vector2 _lastUVPos;
    float _lastDrawTime = 0;
    Engine::Vector2 _lastDrawPos;
    Engine::Physics::RaycastHit _hit;
    Engine::Touch _touch;

    // The picture and its texture, material and quad.
    std::unique_ptr<Engine::Texture2D> _texture;
    std::unique_ptr<Engine::Material> _material;
    std::unique_ptr<Engine::Mesh> _mesh;
    PaintPicture _picture;

    // Stamps: the brush (with half sizes rounded down), kept ready for blending; the several
    // brushes of ScatterPro; the wipe pattern and the texture it was read from (to tile it again
    // when the picture changes size); the scratch stamp of the wipe kinds.
    PixelsData _brush;
    int _brushWidthHalf = 0;
    int _brushHeightHalf = 0;
    Detail::PreparedStamp _preparedBrush;
    std::vector<PixelsData> _multBrushPixels;
    std::vector<std::uint8_t> _wipePixels;
    Engine::Ref<Engine::Texture2D> _wipeTexture;
    std::vector<std::uint8_t> _wipeStamp;

    // Feedback while painting.
    Engine::Ref<Engine::GameObject> _particleGO;
    Engine::Ref<Engine::Particles::ParticleSystem> _particlePS;
    float _particleStartRate = 0;
    std::optional<float> _pendingParticleRate;
    Engine::FrameHook _endOfFrameHook;
    Engine::Ref<Engine::GameObject> _audioGO;
    Engine::Ref<Engine::Audio::AudioSource> _audioSource;
};

}  // namespace Tintora
