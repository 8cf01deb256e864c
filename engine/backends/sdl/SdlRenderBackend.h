#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/IRenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace Engine {

// Draws frames with SDL's renderer, either into a window or into an offscreen surface through
// SDL's software renderer (which needs no video driver). Every draw is one SDL_RenderGeometry call:
// vertex colours carry the tint and alpha, blending is alpha blending. Needs SDL initialised
// (SdlPlatform).
class SdlRenderBackend final : public IRenderBackend {
public:
    // A window of that size (resizable), or null with a logged reason when there is no display.
    static std::unique_ptr<SdlRenderBackend> CreateWindowed(const std::string& title, int width, int height);
    // An offscreen image of that size drawn by the software renderer; null with a logged reason
    // only when SDL cannot make the surface.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    bool isWindowed() const { return _window != nullptr; }
    // SDL's id of the window, 0 offscreen.
    std::uint32_t windowId() const;
    // Where the window's drawable area is on the screen, in screen pixels; nullopt offscreen.
    std::optional<Rect> windowArea() const;
    // The drawable size in pixels (the window's after a resize).
    int width() const;
    int height() const;

    void BeginFrame(int width, int height) override;
    void Clear(Color color) override;
    void UploadTexture(const Texture2D& texture) override;
    void ReleaseTexture(InstanceHandle texture) override;
    void Draw(const DrawCommand& command) override;
    void EndFrame() override;

    // The frame's pixels, RGBA bytes, rows from the top. For a window, valid only while a frame
    // is being drawn; use RequestScreenshot there.
    std::vector<std::uint8_t> ReadPixels() const;
    // Writes the pixels as PNG; false with a logged reason when it cannot.
    bool SavePng(const std::filesystem::path& path) const;
    // Saves the next frame as PNG when it ends (before it is shown), then calls `saved` (when
    // given) with whether the file was written.
    void RequestScreenshot(std::filesystem::path path, std::function<void(bool written)> saved = {});

private:
    SdlRenderBackend(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Window* _window;
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    int _frameHeight = 0;
    std::unordered_map<InstanceHandle, SDL_Texture*> _textures;
    std::filesystem::path _screenshot;
    std::function<void(bool)> _screenshotSaved;
    std::vector<SDL_Vertex> _vertices;  // one draw's vertices, reused from draw to draw
};

}  // namespace Engine
