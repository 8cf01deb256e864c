/*
 * Draws the engine's frames through an SDL_Renderer, into a window or into a surface in memory.
 * BeginFrame records the frame height, Draw uses it to turn coordinates over, and EndFrame saves a
 * requested screenshot and presents. Textures are kept by handle and have to be uploaded before a
 * Draw names them. The engine's y runs up and SDL's down, so positions, texture coordinates, clip
 * areas and texture rows are all flipped here.
 */
#include "engine/backends/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Texture2D.h"

namespace Engine {
namespace {

void LogSdlError(const std::string& what) { Log::Error("[SDL] " + what + ": " + SDL_GetError()); }

}  // namespace

// Takes ownership of what it is given; the factories pass either a window or a surface and null
// for the other. The blend mode set here governs geometry without a texture, since a texture
// carries its own.
SdlRenderBackend::SdlRenderBackend(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : _window(window), _surface(surface), _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const std::string& title, int width, int height) {
    // SdlPlatform starts only SDL's events, so video is started here, when a window is first
    // wanted; offscreen runs do without it.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogSdlError("no video driver");
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        LogSdlError("cannot open a window");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Software drawing is the fallback where no accelerated renderer with vsync can be made.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        LogSdlError("cannot draw into the window");
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(window, nullptr, renderer));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        LogSdlError("cannot make an offscreen surface");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        LogSdlError("cannot make a software renderer");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(nullptr, surface, renderer));
}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures belong to the renderer and the renderer draws into the surface or window, so they
    // are destroyed in that order.
    for (auto& [handle, texture] : _textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    if (_window != nullptr) SDL_DestroyWindow(_window);
}

// SDL numbers its windows from 1, so 0 stands for none.
std::uint32_t SdlRenderBackend::windowId() const { return _window != nullptr ? SDL_GetWindowID(_window) : 0; }

std::optional<Rect> SdlRenderBackend::windowArea() const {
    if (_window == nullptr) return std::nullopt;
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    return Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width()), static_cast<float>(height()));
}

int SdlRenderBackend::width() const {
    int w = 0, h = 0;
    // The output size is in drawable pixels, not window units: a window 800 units wide can give
    // 1600 on a high-density display.
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderBackend::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderBackend::BeginFrame(int, int) {
    // The size passed in is ignored. The height is read once here, so that every Draw of the frame
    // flips by the same value.
    _frameHeight = height();
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRenderBackend::Clear(Color color) {
    const Color32 c = color;
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

void SdlRenderBackend::UploadTexture(const Texture2D& texture) {
    // A reference into the map, which adds a null entry for a new handle. If no texture can be
    // made, the entry is erased, so that Draw skips the handle; the reference is dead from then
    // on, hence the return.
    SDL_Texture*& target = _textures[texture.handle()];
    int w = 0, h = 0;
    if (target != nullptr) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    if (target == nullptr || w != texture.width() || h != texture.height()) {
        if (target != nullptr) SDL_DestroyTexture(target);
        target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, texture.width(), texture.height());
        if (target == nullptr) {
            LogSdlError("cannot make a texture for '" + texture.name() + "'");
            _textures.erase(texture.handle());
            return;
        }
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    }
    // Set on each upload, so that a changed filter mode also reaches a texture that is reused.
    SDL_SetTextureScaleMode(target, texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(target, nullptr, &pixels, &pitch) != 0) {
        LogSdlError("cannot upload '" + texture.name() + "'");
        return;
    }
    // Our rows run from the bottom; SDL's from the top.
    const auto source = texture.GetRawTextureData();
    const int w4 = texture.width() * 4;
    for (int y = 0; y < texture.height(); ++y) {
        // In a texture 4 rows high, row 0 goes to SDL's row 3. `pitch` comes from SDL and may
        // include padding.
        auto* row = static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(texture.height() - 1 - y) * pitch;
        if (texture.format() == TextureFormat::RGBA32) {
            std::copy_n(source.data() + static_cast<std::ptrdiff_t>(y) * w4, w4, row);
            continue;
        }
        // Formats other than RGBA32 are read as one alpha byte per pixel and widened to white, so
        // that the vertex colour alone tints them.
        const std::uint8_t* alpha = source.data() + static_cast<std::ptrdiff_t>(y) * texture.width();
        for (int x = 0; x < texture.width(); ++x) {
            row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = alpha[x];
        }
    }
    SDL_UnlockTexture(target);
}

void SdlRenderBackend::ReleaseTexture(InstanceHandle texture) {
    if (auto it = _textures.find(texture); it != _textures.end()) {
        SDL_DestroyTexture(it->second);
        _textures.erase(it);
    }
}

void SdlRenderBackend::Draw(const DrawCommand& command) {
    SDL_Texture* texture = nullptr;
    if (command.texture != kNoHandle) {
        auto it = _textures.find(command.texture);
        if (it == _textures.end()) return;  // its upload failed
        texture = it->second;
    }
    const float frameHeight = static_cast<float>(_frameHeight);
    // The member vector is refilled for each command to keep its storage between draws.
    std::vector<SDL_Vertex>& vertices = _vertices;
    vertices.clear();
    for (const DrawVertex& v : command.vertices) {
        // In a frame 100 high, y 80 becomes 20. v is flipped because rows are uploaded top first,
        // and both coordinates are held to 0..1, so a slight overshoot such as 1.0001 lands on the
        // edge.
        vertices.push_back({{v.position.x, frameHeight - v.position.y},
                            {v.color.r, v.color.g, v.color.b, v.color.a},
                            {std::clamp(v.uv.x, 0.f, 1.f), std::clamp(1.f - v.uv.y, 0.f, 1.f)}});
    }
    if (command.clip) {
        const Rect& c = *command.clip;
        // SDL wants the top edge, which is yMax here: in a frame 100 high, an area from y 20 to 50
        // starts at 50 and is 30 high. The casts drop fractions.
        const SDL_Rect clip{static_cast<int>(c.xMin()), static_cast<int>(frameHeight - c.yMax()), static_cast<int>(c.width),
                            static_cast<int>(c.height)};
        SDL_RenderSetClipRect(_renderer, &clip);
    }
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), command.indices.data(),
                       static_cast<int>(command.indices.size()));
    // The clip area stays set in the renderer, so it is removed to leave the next command
    // unclipped.
    if (command.clip) SDL_RenderSetClipRect(_renderer, nullptr);
}

// Only one request is held: a second one before the frame ends replaces both the path and the
// callback.
void SdlRenderBackend::RequestScreenshot(std::filesystem::path path, std::function<void(bool written)> saved) {
    _screenshot = std::move(path);
    _screenshotSaved = std::move(saved);
}

void SdlRenderBackend::EndFrame() {
    // Has to come before the present, after which SDL no longer guarantees the contents of the
    // back buffer. Path and callback are moved out before the callback runs, so it can ask for
    // another screenshot, which is taken at the end of the next frame.
    if (!_screenshot.empty()) {
        const bool written = SavePng(std::exchange(_screenshot, {}));
        if (auto saved = std::exchange(_screenshotSaved, {})) saved(written);
    }
    SDL_RenderPresent(_renderer);
}

std::vector<std::uint8_t> SdlRenderBackend::ReadPixels() const {
    const int w = width(), h = height();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Rows are packed at 4 bytes a pixel and run from the top. An empty result means failure,
    // already logged, which is why SavePng returns without a message of its own.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        LogSdlError("cannot read the frame");
        pixels.clear();
    }
    return pixels;
}

bool SdlRenderBackend::SavePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    if (pixels.empty()) return false;
    // The surface borrows `pixels`, so the vector must last until the surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width(), height(), 32, width() * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved) LogSdlError("cannot write " + path.string());
    // SDL_FreeSurface accepts null, so a surface that could not be made needs no branch.
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace Engine
