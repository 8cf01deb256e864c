/*
 * Drives a paint surface with synthetic touch and mouse input and reads back what it painted.
 * Strokes given in picture pixels pass through ScreenAt to screen points, and each injected event
 * is followed by a world step, so a stroke has run its frames when the call returns. The pixel
 * readers then compare the surface's current buffer with its clear one. The mapping holds while
 * the camera's size fits the screen height.
 */
#include "paint/testing/PaintScene.h"

#include <cmath>

#include "engine/audio/AudioTypes.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/particles/ParticleTypes.h"
#include "paint/PaintTypes.h"

namespace Tintora::Testing {

using Engine::Color32;
using Engine::InputInjector;
using Engine::Vector2;

PaintScene::PaintScene(int width, int height, Color32 background)
    : _platform(std::make_unique<Engine::SdlPlatform>()),
      _world(std::make_unique<Engine::Testing::TestWorld>()),
      _width(width),
      _height(height) {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    Engine::Particles::RegisterParticleTypes(registry);
    Engine::Audio::RegisterAudioTypes(registry);
    RegisterPaintTypes(registry);

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>();
    // Needs the camera made and tagged above, because FitCamera reaches it through Camera::main().
    FitCamera();

    _picture = &MakeTexture(width, height, background);
    _picture->SetName("Picture");
    _surface = Engine::GameObject::Create("Paint")->AddComponent<Tintora>();
    _surface->SetPaintTexture(_picture);
}

PaintScene::~PaintScene() {
    // The world goes first because its surface was given a raw pointer to a texture in _textures.
    // Default member destruction would free the textures before the world.
    _world.reset();
    _textures.clear();
    _platform.reset();
}

// Orthographic size is half the visible height in world units: on a 1080 pixel screen it is 5.4,
// so 10.8 units span 1080 pixels.
void PaintScene::FitCamera() { Engine::Camera::main()->SetOrthographicSize(static_cast<float>(Engine::Screen::height()) / 200.f); }

Engine::Texture2D& PaintScene::MakeTexture(int width, int height, Color32 fill) {
    return MakeTexture(width, height, std::vector<Color32>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill));
}

Engine::Texture2D& PaintScene::MakeTexture(int width, int height, const std::vector<Color32>& pixels) {
    auto texture = std::make_unique<Engine::Texture2D>(width, height);
    texture->SetPixels32(pixels);
    texture->Apply();
    // The vector holds pointers, so its growth moves those and not the textures; references
    // returned earlier stay valid until the scene is destroyed.
    _textures.push_back(std::move(texture));
    return *_textures.back();
}

Vector2 PaintScene::ScreenAt(float x, float y) const {
    // The margin is halved as a float, so an odd one keeps its half pixel. For a 400 x 300 picture
    // on 1920 x 1080, pixel (0, 0) maps to (760.5, 390.5).
    return {static_cast<float>(Engine::Screen::width() - _width) / 2 + x + 0.5f,
            static_cast<float>(Engine::Screen::height() - _height) / 2 + y + 0.5f};
}

Color32 PaintScene::PixelAt(int x, int y) const {
    // Four bytes a pixel, row after row: at width 400, pixel (3, 2) starts at byte (2 * 400 + 3) *
    // 4 = 3212. Callers keep x and y inside the picture; x equal to the width would address the
    // next row.
    const std::uint8_t* p = &_surface->picture().paintPixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Color32 PaintScene::OriginalAt(int x, int y) const {
    const std::uint8_t* p = &_surface->picture().clearPixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

int PaintScene::PaintedCount() const {
    int count = 0;
    for (int y = 0; y < _height; ++y) {
        // A pixel painted in its original colour is not counted.
        for (int x = 0; x < _width; ++x) count += IsPainted(x, y) ? 1 : 0;
    }
    return count;
}

void PaintScene::Stroke(const std::vector<Vector2>& points, std::int64_t finger) {
    std::vector<Vector2> screen;
    for (const Vector2 p : points) screen.push_back(ScreenAt(p.x, p.y));
    ScreenStroke(screen, finger);
}

void PaintScene::ScreenStroke(const std::vector<Vector2>& screenPoints, std::int64_t finger) {
    if (screenPoints.empty()) return;
    InputInjector::BeginTouch(finger, screenPoints.front());
    _world->Step();
    for (std::size_t i = 1; i < screenPoints.size(); ++i) {
        InputInjector::MoveTouch(finger, screenPoints[i]);
        _world->Step();
    }
    // The lift repeats the last point in a frame of its own, so n points take n + 1 frames.
    InputInjector::EndTouch(finger, screenPoints.back());
    _world->Step();
}

void PaintScene::MouseStroke(const std::vector<Vector2>& points) {
    std::vector<Vector2> screen;
    for (const Vector2 p : points) screen.push_back(ScreenAt(p.x, p.y));
    ScreenMouseStroke(screen);
}

void PaintScene::ScreenMouseStroke(const std::vector<Vector2>& screenPoints) {
    if (screenPoints.empty()) return;
    InputInjector::MoveMouse(screenPoints.front());
    InputInjector::PressMouseButton(0, screenPoints.front());
    _world->Step();
    for (std::size_t i = 1; i < screenPoints.size(); ++i) {
        InputInjector::MoveMouse(screenPoints[i]);
        _world->Step();
    }
    InputInjector::ReleaseMouseButton(0, screenPoints.back());
    _world->Step();
}

std::vector<Vector2> PaintScene::Path(Vector2 from, Vector2 to, float step) {
    const float length = Vector2::Distance(from, to);
    std::vector<Vector2> points;
    // From (0, 0) to (10, 0) with step 4 this gives x = 0, 4, 8, and the end point follows. The
    // strict comparison keeps the end from appearing twice when step divides the length, and skips
    // the division when the length is zero. The step must be positive for the loop to advance.
    for (float done = 0; done < length; done += step) points.push_back(Vector2::Lerp(from, to, done / length));
    points.push_back(to);
    return points;
}

}  // namespace Tintora::Testing
