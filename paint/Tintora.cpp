/*
 * Turns mouse or touch samples into stamps on a CPU copy of a picture, and uploads that copy to a
 * texture shown on a quad. Update casts a ray from the pointer to find the pixel under it, stamps
 * there, bridges a long jump since the previous sample and ends with the upload. The _needUpdate
 * flag links the two halves: changes raise it and UpdateTexture lowers it, so one upload serves a
 * whole frame of stamps. AdoptPicture builds texture, quad and picture together. The draw mode
 * picks the default effect and sound, so it must be set before SetParticle or SetAudio.
 */
#include "paint/Tintora.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/data/Prefab.h"
#include "engine/data/Template.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace Tintora {

using Engine::Color32;
using Engine::GameObject;
using Engine::Texture2D;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Reuses a component already on the object, so calling CreatePaint again for a new picture does
// not stack a second renderer, filter or collider.
template <class T>
T* FindOrAdd(GameObject& object) {
    T* component = object.GetComponent<T>();
    return component != nullptr ? component : object.AddComponent<T>();
}

// Null means the kind has no effect of its own, and SetParticle then leaves the surface without
// one.
const char* ParticleResource(DrawMode mode) {
    switch (mode) {
        case DrawMode::Pencil: return "Tintora/PencilParticle";
        case DrawMode::Brush:
        case DrawMode::Sand:
        case DrawMode::Rainbow: return "Tintora/BrushParticle";
        case DrawMode::Spray: return "Tintora/SprayParticle";
        case DrawMode::Scatter:
        case DrawMode::ScatterPro: return "Tintora/ScatterParticle";
        case DrawMode::Rail: return "Tintora/WipeParticle";
        case DrawMode::Pattern:
        case DrawMode::Paster: return nullptr;
    }
    return nullptr;
}

// Null means the kind has no sound of its own. SetAudio then clears the clip, and PlayFeedback
// stays silent because it tests for a clip.
const char* SoundResource(DrawMode mode) {
    switch (mode) {
        case DrawMode::Spray:
        case DrawMode::Scatter:
        case DrawMode::ScatterPro:
        case DrawMode::Rail: return "Tintora/spray";
        case DrawMode::Brush:
        case DrawMode::Sand:
        case DrawMode::Rainbow: return "Tintora/brush";
        case DrawMode::Pencil: return "Tintora/pencil";
        case DrawMode::Pattern:
        case DrawMode::Paster: return nullptr;
    }
    return nullptr;
}

// The cast drops the fraction towards zero: 12.9 gives 12, and -0.5 gives 0 rather than -1.
int Truncate(float value) { return static_cast<int>(value); }

}  // namespace

// The casts pick one overload where a name has several. Clear is registered twice, once with a
// colour and once without arguments.
void Tintora::Reflect(Engine::TypeBuilder<Tintora>& t) {
    t.Field("_PaintColor", &Tintora::_paintColor)
        .Field("_PaintTexture", &Tintora::_paintTexture)
        .Field("_CanParticle", &Tintora::_canParticle)
        .Field("_CanAudio", &Tintora::_canAudio)
        .Field("_BrushSize", &Tintora::_brushSize)
        .Method("CreatePaint", &Tintora::CreatePaint)
        .Method("ReadPaintTex", &Tintora::ReadPaintTex)
        .Method("UpdateTexture", &Tintora::UpdateTexture)
        .Method("SetColor", static_cast<void (Tintora::*)(Color32)>(&Tintora::SetColor))
        .Method("ApplyColorToBrush", &Tintora::ApplyColorToBrush)
        .Method("Clear", static_cast<void (Tintora::*)(Color32)>(&Tintora::Clear))
        .Method("Clear", static_cast<void (Tintora::*)()>(&Tintora::Clear))
        .Method("SetPaintTexture", &Tintora::SetPaintTexture)
        .Method("ReadBrushTex", &Tintora::ReadBrushTex)
        .Method("ReadWipeTex", &Tintora::ReadWipeTex)
        .Method("SetOutAreaFromTex", &Tintora::SetOutAreaFromTex)
        .Method("SetAudio", &Tintora::SetAudio)
        .Method("Pause", &Tintora::Pause)
        .Method("Resume", &Tintora::Resume)
        .Method("UsePencil", static_cast<void (Tintora::*)(int)>(&Tintora::UsePencil))
        .Method("UseBrush", static_cast<void (Tintora::*)(Texture2D*)>(&Tintora::UseBrush))
        .Method("UseSpray", static_cast<void (Tintora::*)(Texture2D*)>(&Tintora::UseSpray))
        .Method("Paster", &Tintora::Paster);
}

// Constructor and destructor are defined here because the header only forward-declares the
// texture, material and mesh types, and unique_ptr needs the complete types to delete them.
Tintora::Tintora() = default;
Tintora::~Tintora() = default;

void Tintora::Awake() {
    // Without a texture assigned this step is skipped rather than logged as an error;
    // SetPaintTexture can supply a picture later.
    if (_paintTexture) AdoptPicture(_paintTexture.Get(), "Awake");
    // The empty template and null clip select the pencil's own effect and sound.
    UsePencil(_paintColor, _brushSize, ParticleTemplate(), nullptr);
}

void Tintora::OnEnable() {
    // Particle rates requested during the frame are applied in this hook, after painting has run.
    _endOfFrameHook = Engine::World::Current().loop().Hook(Engine::FramePhase::EndOfFrame, [this] { ApplyParticleRate(); });
}

void Tintora::OnDisable() {
    _endOfFrameHook.Reset();
    // A rate still waiting is dropped, so it cannot be applied to the effect after the component
    // is enabled again.
    _pendingParticleRate.reset();
}

void Tintora::Update() {
    if (Engine::Input::touchCount() > 0) {
        TouchPaint();
    } else {
        MousePaint();
    }
    // Runs after the input handling so that this frame's stamps are uploaded in this frame, and
    // also while input is paused.
    UpdateTexture();
}

// --- The picture ------------------------------------------------------------------------------

bool Tintora::AdoptPicture(Texture2D* source, const char* operation) {
    if (!CheckReadable(source, operation)) return false;
    // Must be worked out before _texture is replaced below, since afterwards the sizes would
    // match.
    const bool resized = _texture == nullptr || _texture->width() != source->width() || _texture->height() != source->height();
    _paintTexture = source;
    auto texture = std::make_unique<Texture2D>(source->width(), source->height());
    texture->SetName(source->name());
    _texture = std::move(texture);
    // The new texture has to be in place first: CreatePaint binds it to the material and sizes the
    // quad from it, and ReadPaintTex compares the source with its size.
    CreatePaint();
    ReadPaintTex(source);
    if (resized) {
        // No stamp may read a pattern of the old size.
        if (_wipeTexture) {
            // PreReadTex tiles to the size of _picture, which ReadPaintTex has just set, so this
            // cannot move further up.
            _wipePixels = PreReadTex(_wipeTexture.Get());
        } else {
            // Without a source texture the pattern cannot be tiled again, so pixels of the old
            // size are discarded.
            _wipePixels.clear();
        }
    }
    return true;
}

void Tintora::CreatePaint() {
    if (_texture == nullptr) {
        Engine::Log::Error("[Tintora] CreatePaint needs a paint texture", this);
        return;
    }
    auto material = std::make_unique<Engine::Material>(Engine::Shader::Find("Tintora"));
    material->SetTexture("_PaintTex", _texture.get());
    // The renderer is pointed at the new material before the assignment to _material frees the
    // previous one. The mesh below follows the same order.
    FindOrAdd<Engine::MeshRenderer>(gameObject())->SetSharedMaterial(material.get());
    _material = std::move(material);

    // Half the quad's extent at 100 pixels a unit: a texture 512 pixels wide gives c = 2.56, so
    // the quad spans -2.56 to 2.56 around the object's origin.
    const float c = static_cast<float>(_texture->width()) * 0.01f * 0.5f;
    const float d = static_cast<float>(_texture->height()) * 0.01f * 0.5f;
    std::vector<Vector3> vertices = {{-c, -d, 0}, {-c, d, 0}, {c, d, 0}, {c, -d, 0}};
    // The corners run lower left, upper left, upper right, lower right, in step with the vertices.
    // SamplePointer turns these coordinates back into pixels, so changing them moves where stamps
    // land.
    std::vector<Vector2> uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<int> triangles = {0, 1, 2, 0, 2, 3};
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->SetName("Mesh Filter");
    mesh->SetVertices(vertices);
    mesh->SetUVs(uv);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    mesh->SetTangents(std::vector<Engine::Vector4>(4, Engine::Vector4(1, 0, 0, -1)));
    FindOrAdd<Engine::MeshFilter>(gameObject())->SetSharedMesh(mesh.get());
    _mesh = std::move(mesh);
    // The collider takes the vectors by move, so this must stay after the mesh has been filled
    // from them. It needs the texture coordinates too, because the ray hit reports them.
    FindOrAdd<Engine::Physics::MeshCollider>(gameObject())->SetMesh(std::move(vertices), std::move(uv), std::move(triangles));
}

void Tintora::ReadPaintTex(Texture2D* texture) {
    if (_texture == nullptr) {
        Engine::Log::Error("[Tintora] ReadPaintTex needs a paint texture", this);
        return;
    }
    if (!CheckReadable(texture, "ReadPaintTex")) return;
    const int width = _texture->width(), height = _texture->height();
    if (texture->width() != width || texture->height() != height) {
        Engine::Log::Error("[Tintora] ReadPaintTex needs a picture of the paint texture's size (" + std::to_string(width) + " x " +
                               std::to_string(height) + "), got " + std::to_string(texture->width()) + " x " +
                               std::to_string(texture->height()),
                           this);
        return;
    }
    // FromTexture's result is dereferenced untested here and in the other readers, so each of them
    // calls CheckReadable first.
    PixelsData pixels = *PixelsData::FromTexture(texture);
    // The upload must precede the Reset below, which moves the pixel buffer away.
    _texture->LoadRawTextureData(pixels.Pixels);
    _texture->Apply();
    _picture.Reset(width, height, std::move(pixels.Pixels));
}

void Tintora::UpdateTexture() {
    // With no texture yet the flag stays raised, so the change is uploaded once a picture has been
    // adopted.
    if (!_needUpdate || _texture == nullptr) return;
    _needUpdate = false;
    _texture->LoadRawTextureData(_picture.paintPixels());
    _texture->Apply();
}

void Tintora::SetPaintTexture(Texture2D* texture) { AdoptPicture(texture, "SetPaintTexture"); }

std::vector<std::uint8_t> Tintora::PreReadTex(Texture2D* texture) const {
    if (!CheckReadable(texture, "PreReadTex")) return {};
    const int width = _picture.width(), height = _picture.height();
    const PixelsData source = *PixelsData::FromTexture(texture);
    std::vector<std::uint8_t> tiled(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The modulo repeats the source across the picture: with a source 4 pixels wide, x = 6
            // reads column 2. A source larger than the picture is cropped instead.
            const std::size_t from = (static_cast<std::size_t>(y % source.Height) * static_cast<std::size_t>(source.Width) +
                                      static_cast<std::size_t>(x % source.Width)) *
                                     4;
            std::copy_n(&source.Pixels[from], 4, &tiled[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4]);
        }
    }
    return tiled;
}

void Tintora::ReadBrushTex(Texture2D* texture) {
    if (!CheckReadable(texture, "ReadBrushTex")) return;
    SetBrush(*PixelsData::FromTexture(texture));
}

void Tintora::ReadMultBrushTex(const std::vector<Texture2D*>& textures) {
    // The whole list is checked before the old brushes are cleared, so one bad texture leaves the
    // previous set intact. An empty list passes the check and empties the set.
    if (!CheckReadable(textures, "ReadMultBrushTex")) return;
    _multBrushPixels.clear();
    for (Texture2D* texture : textures) _multBrushPixels.push_back(*PixelsData::FromTexture(texture));
}

void Tintora::ReadWipeTex(Texture2D* texture) {
    if (!CheckReadable(texture, "ReadWipeTex")) return;
    _wipePixels = PreReadTex(texture);
    // Remembered so that AdoptPicture can tile the pattern again when the picture changes size.
    _wipeTexture = texture;
}

void Tintora::SetOutAreaFromTex(Texture2D* mask) {
    if (!CheckReadable(mask, "SetOutAreaFromTex")) return;
    // The mask is handed over as bare pixels without its dimensions, so it has to match the
    // picture pixel for pixel.
    if (mask->width() != _picture.width() || mask->height() != _picture.height()) {
        Engine::Log::Warning("The texture's rect must be the same with the paint texture!", this);
        return;
    }
    _picture.MarkOutside(PixelsData::FromTexture(mask)->Pixels);
    // The last sweep's changes reach the texture with the next upload.
    _needUpdate = true;
}

bool Tintora::CheckReadable(Texture2D* texture, const char* operation) const {
    if (texture == nullptr) {
        Engine::Log::Error(std::string("[Tintora] ") + operation + " needs a texture", this);
        return false;
    }
    if (!texture->isReadable()) {
        Engine::Log::Error(std::string("[Tintora] ") + operation + ": the texture '" + texture->name() + "' cannot be read", this);
        return false;
    }
    return true;
}

// Stops at the first texture that fails, so at most one error is logged. An empty list counts as
// readable.
bool Tintora::CheckReadable(const std::vector<Texture2D*>& textures, const char* operation) const {
    for (Texture2D* texture : textures) {
        if (!CheckReadable(texture, operation)) return false;
    }
    return true;
}

// --- Colours and clearing -----------------------------------------------------------------------

void Tintora::SetColor(Color32 color) {
    // Paster stamps carry the picture's own colours, which ApplyColorToBrush would overwrite.
    if (_drawMode == DrawMode::Paster) return;
    if (auto* system = _particlePS.Get()) system->main().startColor.color = color;
    _paintColor = color;
    ApplyColorToBrush(color);
}

// Storing the list does not switch it on: UsesColorList also needs _needCustomColors, which stays
// as it was.
void Tintora::SetColor(Color32 main, std::vector<Color32> colors) {
    if (auto* system = _particlePS.Get()) system->main().startColor.color = main;
    _paintColor = main;
    _customColors = std::move(colors);
    ApplyColorToBrush(main);
}

void Tintora::ApplyColorToBrush(Color32 color) {
    // Pixels are four bytes, and the fourth, alpha, is skipped to keep the brush's shape. Writing
    // the test as i + 3 < size keeps an empty brush from wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 3 < _brush.Pixels.size(); i += 4) {
        _brush.Pixels[i] = color.r;
        _brush.Pixels[i + 1] = color.g;
        _brush.Pixels[i + 2] = color.b;
    }
    // The prepared stamp was built from the old colours, so it must be dropped whenever the brush
    // pixels change.
    _preparedBrush.Reset();
}

void Tintora::Clear(Color32 color) {
    _picture.Clear(color);
    // UpdateTexture returns early unless the flag is raised, so it is set first. The direct call
    // shows the cleared picture without waiting for the next Update.
    _needUpdate = true;
    UpdateTexture();
}

void Tintora::Clear() {
    _picture.Restore();
    _needUpdate = true;
    UpdateTexture();
}

// --- Pointer input ------------------------------------------------------------------------------

Tintora::Sample Tintora::SamplePointer(Vector2 screen, Vector2& position) {
    // A missing main camera is treated like a ray that meets nothing. The position is written only
    // when the ray hits this object, so callers must test the result before using it.
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) return Sample::Nothing;
    Engine::Physics::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0)), hit)) return Sample::Nothing;
    _hit = hit;
    if (hit.transform() != &transform()) return Sample::OtherObject;
    // Scales the 0 to 1 texture coordinate to pixels: 0.25 on a picture 512 wide gives 128. A
    // coordinate of exactly 1 gives 512, one past the last column.
    position = Vector2(hit.textureCoord.x * static_cast<float>(_picture.width()),
                       hit.textureCoord.y * static_cast<float>(_picture.height()));
    return Sample::Surface;
}

// A sample of a held button or a moving finger; false ends the frame's input handling.
bool Tintora::StrokeSample(Vector2 screen) {
    Vector2 sample;
    if (SamplePointer(screen, sample) != Sample::Surface) {
        // Remembered until the pointer returns, possibly many frames later; the stroke positions
        // keep their old values meanwhile.
        _hitOutside = true;
        return false;
    }
    // The previous sample becomes the start of the line that GapFill may draw to the new one.
    _lastUVPos = _uvPos;
    _uvPos = sample;
    if (_hitOutside) {
        // A stroke that comes back onto the surface draws no line from where it left.
        _hitOutside = false;
        _lastUVPos = _uvPos;
    }
    PlayFeedback(screen);
    StrokeStamp(Truncate(_uvPos.x), Truncate(_uvPos.y));
    return true;
}

// A sample of a button pressed or a finger landing this frame; false ends the frame's input
// handling. Landing on nothing leaves the stroke state as it was.
bool Tintora::StartSample(Vector2 screen) {
    Vector2 sample;
    switch (SamplePointer(screen, sample)) {
        case Sample::Nothing: return false;
        case Sample::OtherObject: _hitOutside = true; return false;
        case Sample::Surface: break;
    }
    _uvPos = sample;
    // StrokeSample may already have run this frame and left the previous stroke's end here. Making
    // both positions equal stops GapFill from joining the two strokes.
    _lastUVPos = _uvPos;
    StartStamp(Truncate(_uvPos.x), Truncate(_uvPos.y));
    return true;
}

void Tintora::GapFill() {
    // Samples no further apart than the brush size rely on their own stamps. With size 5, going
    // from (10, 10) to (13, 14) is a distance of 5 and draws nothing, while going to (16, 18) is
    // 10 and draws a line.
    if (Vector2::Distance(_uvPos, _lastUVPos) > static_cast<float>(_brushSize)) {
        GapLine(_lastUVPos, _uvPos);
        // MousePaint gets here even in frames without a button held, so the positions are made
        // equal to keep the same line from being drawn again.
        _lastUVPos = _uvPos;
    }
}

void Tintora::MousePaint() {
    if (_isPause) return;
    const Vector3 mouse = Engine::Input::mousePosition();
    const Vector2 pointer(mouse.x, mouse.y);
    // A failed sample returns at once and skips GapFill, whose positions would be out of date.
    if (Engine::Input::GetMouseButton(0) && !StrokeSample(pointer)) return;
    if (Engine::Input::GetMouseButtonUp(0)) StopFeedback();
    if (Engine::Input::GetMouseButtonDown(0) && !StartSample(pointer)) return;
    GapFill();
}

void Tintora::TouchPaint() {
    if (_isPause) return;
    if (Engine::Input::touchCount() == 0) {
        StopFeedback();
        return;
    }
    _touch = Engine::Input::GetTouch(0);
    // The first touch in the list may belong to another finger once the first has lifted; it is
    // ignored.
    if (_touch.fingerId != 0) return;
    const Engine::TouchPhase phase = _touch.phase;
    if (phase == Engine::TouchPhase::Moved && !StrokeSample(_touch.position)) return;
    if (phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled) StopFeedback();
    if (phase == Engine::TouchPhase::Began && !StartSample(_touch.position)) return;
    GapFill();
}

// --- Feedback while painting ----------------------------------------------------------------------

void Tintora::PlayFeedback(Vector2 screen) {
    if (_drawMode == DrawMode::Paster) return;
    Engine::Particles::ParticleSystem* system = _particlePS.Get();
    if (_canParticle && system != nullptr) {
        if (Engine::Camera* camera = Engine::Camera::main()) {
            system->transform().SetPosition(camera->ScreenToWorldPoint(Vector3(screen.x, screen.y, 10)));
        }
        // Emitting, not playing: a stopped effect still plays while its last particles fade.
        if (!system->isEmitting()) system->Play();
        // The effect was set up with a rate of zero, so without this request it would play without
        // emitting over time. It is repeated for each stroke sample, which makes the flow flicker.
        IE_ChangeParticleRate(_particleStartRate);
    }
    Engine::Audio::AudioSource* source = _audioSource.Get();
    if (_canAudio && source != nullptr && source->clip() && !source->isPlaying()) source->Play();
}

void Tintora::StopFeedback() {
    if (Engine::Particles::ParticleSystem* system = _particlePS.Get()) {
        if (system->isEmitting()) system->Stop();
        // The next stroke raises the rate again through PlayFeedback.
        system->emission().rateOverTime = 0;
    }
    if (Engine::Audio::AudioSource* source = _audioSource.Get(); source != nullptr && source->isPlaying()) source->Stop();
}

// Later requests in a frame overwrite earlier ones, so a single rate is applied at its end.
void Tintora::IE_ChangeParticleRate(float rate) { _pendingParticleRate = rate; }

void Tintora::ApplyParticleRate() {
    if (!_pendingParticleRate) return;
    const float rate = *_pendingParticleRate;
    // Cleared before use, so a request is applied once and is dropped if the effect has gone.
    _pendingParticleRate.reset();
    if (Engine::Particles::ParticleSystem* system = _particlePS.Get()) {
        // Adding 0.1 keeps some emission when the random value is 0. A rate of 20 with a random
        // value of 0.4 becomes 20 * 0.5 = 10.
        system->emission().rateOverTime = rate * (Engine::Random::value() + 0.1f);
    }
}

void Tintora::SetParticle(const ParticleTemplate& particle) {
    if (GameObject* current = _particleGO.Get()) {
        current->SetActive(false);
        Engine::World::Current().Destroy(current);
    }
    // Both references are emptied before the returns below, so a kind without an effect does not
    // keep pointing at the old one.
    _particleGO.Reset();
    _particlePS.Reset();
    ParticleTemplate chosen = particle;
    if (!chosen) {
        const char* resource = ParticleResource(_drawMode);
        if (resource == nullptr) return;
        Engine::Prefab* prefab = Engine::Resources::Load<Engine::Prefab>(resource);
        if (prefab == nullptr) return;
        chosen = ParticleTemplate(Engine::Ref<Engine::Object>(prefab));
    }
    GameObject* effect = chosen.Instantiate(&transform());
    if (effect == nullptr) return;
    _particleGO = effect;
    auto* system = effect->GetComponentInChildren<Engine::Particles::ParticleSystem>(true);
    if (system == nullptr) {
        Engine::Log::Warning("[Tintora] the particle effect '" + effect->name() + "' has no ParticleSystem", this);
        // The copy stays as the current effect and the next SetParticle removes it, but
        // PlayFeedback has no system to drive.
        return;
    }
    _particlePS = system;
    system->Stop();
    system->main().startColor.mode = Engine::Particles::ParticleSystemGradientMode::Color;
    system->main().startColor.color = _paintColor;
    // The effect's own rate must be saved before it is zeroed on the next line, since later rates
    // are multiples of it.
    _particleStartRate = system->emission().rateOverTime;
    system->emission().rateOverTime = 0;
}

void Tintora::SetAudio(Engine::Audio::AudioClip* clip) {
    if (!_audioSource) {
        GameObject* audio = GameObject::Create("Audio", &transform());
        // The object is inactive while the source is added, so play-on-awake is already off when
        // it becomes active. The source is then kept and reused by later calls.
        audio->SetActive(false);
        auto* source = audio->AddComponent<Engine::Audio::AudioSource>();
        source->SetPlayOnAwake(false);
        audio->SetActive(true);
        _audioGO = audio;
        _audioSource = source;
    }
    if (clip == nullptr) {
        if (const char* resource = SoundResource(_drawMode)) clip = Engine::Resources::Load<Engine::Audio::AudioClip>(resource);
    }
    _audioSource->SetClip(clip);
    // Looping lets one Play last for a whole stroke, until StopFeedback ends it.
    _audioSource->SetLoop(true);
}

GameObject* Tintora::particleEffect() const { return _particleGO.Get(); }
// Can be null while particleEffect is not, when the effect contains no particle system.
Engine::Particles::ParticleSystem* Tintora::particleSystem() const { return _particlePS.Get(); }
Engine::Audio::AudioSource* Tintora::audioSource() const { return _audioSource.Get(); }

}  // namespace Tintora
