#include "engine/backends/sdl/SdlPlatform.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/data/ContentError.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/backends/sdl/Detail/ImageHeader.h"
#include "engine/backends/sdl/SdlFontFace.h"
#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"

namespace Engine {
namespace {

// Decoded images may hold at most this many pixels a side and in all (64 MB as RGBA).
constexpr std::uint32_t kMaxImageSide = 8192;
constexpr std::uint64_t kMaxImagePixels = 4096 * 4096;

bool FitsImageLimits(std::uint64_t width, std::uint64_t height, std::string& error) {
    if (width <= kMaxImageSide && height <= kMaxImageSide && width * height <= kMaxImagePixels) return true;
    error = "the image is " + std::to_string(width) + "x" + std::to_string(height) + " pixels; at most " +
            std::to_string(kMaxImageSide) + " a side and " + std::to_string(kMaxImagePixels) + " in all are read";
    return false;
}

// The SDL_image type of a PNG or JPEG file whose header is sound and whose declared size is within
// the limits, so that a damaged file or a small one claiming a huge image is refused before it is
// decoded; null, with `error` saying why, for anything else. PNG (content) and JPEG (downloaded
// pictures) only: the other decoders of SDL_image (SVG, TGA, ...) are more surface than the game
// needs, and SVG's leaks.
const char* DecodableImageType(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the image file is too large";
        return nullptr;
    }
    const bool png = Detail::ImageHeader::IsPng(bytes);
    if (!png && !Detail::ImageHeader::IsJpeg(bytes)) {
        error = "not a PNG or JPEG image";
        return nullptr;
    }
    const auto header = png ? Detail::ImageHeader::ReadPng(bytes, error) : Detail::ImageHeader::ReadJpeg(bytes, error);
    if (!header || !FitsImageLimits(header->width, header->height, error)) return nullptr;
    return png ? "PNG" : "JPG";
}

std::unique_ptr<Texture2D> DecodeImage(std::span<const std::uint8_t> bytes, std::string& error) {
    const char* type = DecodableImageType(bytes, error);
    if (type == nullptr) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream != nullptr ? IMG_LoadTyped_RW(stream, 1, type) : nullptr;
    if (loaded == nullptr) {
        error = std::string("not a readable image (") + IMG_GetError() + ")";
        return nullptr;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) {
        error = std::string("cannot convert the image (") + SDL_GetError() + ")";
        return nullptr;
    }
    auto texture = std::make_unique<Texture2D>(surface->w, surface->h);
    auto target = texture->rawPixels();
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Image rows run from the top; texture rows from the bottom.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
        std::copy_n(row, surface->w * 4, target.data() + static_cast<std::ptrdiff_t>(y) * surface->w * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    texture->Apply();
    return texture;
}

std::unique_ptr<Texture2D> LoadTexture(const std::string& path, const std::filesystem::path& file) {
    const auto bytes = FileSystem::ReadBytes(file);
    if (!bytes) throw ContentError({path + ": cannot read the file"});
    std::string error;
    auto texture = DecodeImage(*bytes, error);
    if (texture == nullptr) throw ContentError({path + ": " + error});
    texture->SetName(file.stem().string());
    return texture;
}

// SDL's mouse buttons (1 left, 2 middle, 3 right) as the engine's (0 left, 1 right, 2 middle).
int ButtonOf(Uint8 sdlButton) { return sdlButton == SDL_BUTTON_LEFT ? 0 : sdlButton == SDL_BUTTON_RIGHT ? 1 : sdlButton == SDL_BUTTON_MIDDLE ? 2 : -1; }

// One number per finger across touch devices.
std::int64_t FingerSource(const SDL_TouchFingerEvent& finger) {
    return static_cast<std::int64_t>(finger.touchId) * 1000003 + static_cast<std::int64_t>(finger.fingerId);
}

void RegisterLoaders() {
    ImageConversion::SetDecoder(&DecodeImage);
    Assets::RegisterLoader(typeid(Texture2D), [](const std::string& path, const std::filesystem::path& file) -> std::unique_ptr<Object> {
        return LoadTexture(path, file);
    });
    Assets::RegisterLoader(typeid(Sprite), [](const std::string& path, const std::filesystem::path& file) -> std::unique_ptr<Object> {
        auto sprite = Sprite::Create(LoadTexture(path, file));
        sprite->SetName(file.stem().string());
        return sprite;
    });
    Assets::RegisterLoader(typeid(UI::Font), [](const std::string& path, const std::filesystem::path& file) -> std::unique_ptr<Object> {
        auto face = SdlFontFace::Open(file);
        if (face == nullptr) throw ContentError({path + ": not a readable font"});
        auto font = std::make_unique<UI::Font>(std::move(face));
        font->SetName(file.stem().string());
        return font;
    });
}

}  // namespace

// Lives as long as the attached world, so that a world ending first detaches the platform
// instead of leaving it a dangling pointer.
struct SdlPlatform::Attachment {
    explicit Attachment(World&) {}
    ~Attachment() {
        if (platform != nullptr) platform->_world = nullptr;
    }
    SdlPlatform* platform = nullptr;
};

SdlPlatform::SdlPlatform() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[SDL] cannot start: ") + SDL_GetError());
        return;
    }
    if (TTF_Init() != 0) Log::Error(std::string("[SDL] cannot start SDL_ttf: ") + TTF_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Error(std::string("[SDL] cannot start SDL_image: ") + IMG_GetError());
    RegisterLoaders();
    UI::Font::SetDefaultFaceFactory([]() -> std::unique_ptr<UI::IFontFace> { return SdlFontFace::Open(SdlFontFace::kDefaultFontFile); });
    _ready = true;
}

SdlPlatform::~SdlPlatform() {
    Detach();
    UI::Font::SetDefaultFaceFactory(nullptr);
    ImageConversion::SetDecoder(nullptr);
    if (!_ready) return;
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

void SdlPlatform::Attach(World& world, SdlRenderBackend& backend) {
    Detach();
    _world = &world;
    _backend = &backend;
    world.Service<Attachment>().platform = this;
    _windowId = backend.windowId();
    Screen::SetSize(backend.width(), backend.height());
    world.Service<RenderSystem>().SetBackend(&backend);
    Input::touchCount();  // makes the world's input state, whose hook applies what the pump injects
    _hook = world.loop().Hook(FramePhase::Input, [this] { PumpEvents(); }, InputInjector::kApplyOrder - 1);
}

void SdlPlatform::Detach() {
    if (_world == nullptr) return;
    _hook.Reset();
    _world->Service<RenderSystem>().SetBackend(nullptr);
    _world->Service<Attachment>().platform = nullptr;
    _world = nullptr;
    _backend = nullptr;
}

Vector2 SdlPlatform::ScreenPoint(float windowX, float windowY) const {
    // Window coordinates run down from the top in window units; screen points up from the bottom
    // in drawable pixels (more of them on high-density displays).
    int windowWidth = 0, windowHeight = 0;
    SDL_Window* window = SDL_GetWindowFromID(_windowId);
    if (window != nullptr) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const float scaleX = windowWidth > 0 ? static_cast<float>(_backend->width()) / static_cast<float>(windowWidth) : 1.f;
    const float scaleY = windowHeight > 0 ? static_cast<float>(_backend->height()) / static_cast<float>(windowHeight) : 1.f;
    return {windowX * scaleX, static_cast<float>(_backend->height()) - windowY * scaleY};
}

void SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                _world->loop().RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(_backend->width(), _backend->height());
                break;
            // Touches also arrive as mouse events from SDL_TOUCH_MOUSEID: those are dropped, the
            // finger events below carry them.
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    InputInjector::MoveMouse(ScreenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = ButtonOf(event.button.button);
                if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
                const Vector2 point = ScreenPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN) InputInjector::PressMouseButton(button, point);
                else InputInjector::ReleaseMouseButton(button, point);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window, from its top-left corner.
                const Vector2 point(event.tfinger.x * static_cast<float>(_backend->width()),
                                    (1 - event.tfinger.y) * static_cast<float>(_backend->height()));
                const std::int64_t source = FingerSource(event.tfinger);
                if (event.type == SDL_FINGERDOWN) InputInjector::BeginTouch(source, point);
                else if (event.type == SDL_FINGERMOTION) InputInjector::MoveTouch(source, point);
                else InputInjector::EndTouch(source, point);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace Engine
