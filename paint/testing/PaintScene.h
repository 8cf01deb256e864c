#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "paint/Tintora.h"

namespace Tintora::Testing {

// The scene's picture and the surface's paint colour until a test sets another.
inline constexpr Engine::Color32 kWhite{255, 255, 255, 255};
inline constexpr Engine::Color32 kRed{255, 0, 0, 255};

// A test world holding a paint surface over a plain picture, seen by a main camera that shows one
// world unit as 100 screen pixels: a picture pixel is a screen pixel, and the picture is centred
// on the screen (1920 x 1080 unless a backend of another size is attached: call FitCamera then). The SDL platform is up (with dummy drivers) so the particle effects'
// pictures load. Input goes through the real input on the manual clock, one sample a frame.
class PaintScene {
public:
    explicit PaintScene(int width = 400, int height = 300, Engine::Color32 background = kWhite);
    ~PaintScene();
    PaintScene(const PaintScene&) = delete;
    PaintScene& operator=(const PaintScene&) = delete;

    Engine::Testing::TestWorld& world() { return *_world; }
    Engine::SdlPlatform& platform() { return *_platform; }
    // Sets the camera's size for 100 screen pixels a world unit on the current screen.
    void FitCamera();
    Engine::Testing::LogCapture& log() { return _log; }
    Tintora& surface() { return *_surface; }
    // The picture the surface was given.
    Engine::Texture2D& picture() { return *_picture; }
    int width() const { return _width; }
    int height() const { return _height; }

    // A readable texture owned by the scene, filled with `fill`.
    Engine::Texture2D& MakeTexture(int width, int height, Engine::Color32 fill);
    // A texture whose pixels are `pixels` (width * height colours, rows from the bottom).
    Engine::Texture2D& MakeTexture(int width, int height, const std::vector<Engine::Color32>& pixels);

    // The screen point over the centre of picture pixel (x, y).
    Engine::Vector2 ScreenAt(float x, float y) const;
    // The picture's pixel now / as first read.
    Engine::Color32 PixelAt(int x, int y) const;
    Engine::Color32 OriginalAt(int x, int y) const;
    bool IsPainted(int x, int y) const { return PixelAt(x, y) != OriginalAt(x, y); }
    // How many pixels differ from the picture as first read.
    int PaintedCount() const;

    // A finger that lands at the first point (picture pixels, or anywhere on the screen for
    // ScreenStroke), moves through the others one a frame, and lifts at the last.
    void Stroke(const std::vector<Engine::Vector2>& points, std::int64_t finger = 1);
    void ScreenStroke(const std::vector<Engine::Vector2>& screenPoints, std::int64_t finger = 1);
    // The same with the primary mouse button.
    void MouseStroke(const std::vector<Engine::Vector2>& points);
    void ScreenMouseStroke(const std::vector<Engine::Vector2>& screenPoints);

    // Points from `from` to `to` `step` pixels apart, then `to` itself.
    static std::vector<Engine::Vector2> Path(Engine::Vector2 from, Engine::Vector2 to, float step);

private:
    // Before the world and after it, as the platform wants.
    std::unique_ptr<Engine::SdlPlatform> _platform;
    std::unique_ptr<Engine::Testing::TestWorld> _world;
    Engine::Testing::LogCapture _log;
    int _width;
    int _height;
    std::vector<std::unique_ptr<Engine::Texture2D>> _textures;
    Engine::Texture2D* _picture = nullptr;
    Tintora* _surface = nullptr;
};

}  // namespace Tintora::Testing
