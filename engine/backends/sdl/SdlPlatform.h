#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/math/Vector2.h"

namespace Engine {

class SdlRenderBackend;
class World;

// The SDL side of a run: initialises SDL, SDL_image and SDL_ttf for its lifetime; installs DejaVu
// Sans as the default font face and the image loaders (PNG files under content/ load as
// Texture2D and as Sprite assets: the whole image, pivot at the centre, 100 pixels per unit; .ttf
// files as fonts) and the image decoder of ImageConversion; and, attached to a world, pumps SDL's events each frame (a quit request
// stops the loop, a window resize resizes the screen, mouse and finger events go to the input
// injector in screen pixels) and draws the frames with its backend.
// One per process; create it before the world and destroy it after (a world that ends while
// attached detaches it).
class SdlPlatform {
public:
    SdlPlatform();
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // False when SDL could not start (logged); nothing else works then.
    bool isReady() const { return _ready; }

    // Draws `world`'s frames with `backend` and pumps events in its input phase, until Detach.
    void Attach(World& world, SdlRenderBackend& backend);
    void Detach();

private:
    struct Attachment;

    void PumpEvents();
    Vector2 ScreenPoint(float windowX, float windowY) const;

    bool _ready = false;
    World* _world = nullptr;
    SdlRenderBackend* _backend = nullptr;
    FrameHook _hook;
    std::uint32_t _windowId = 0;
};

}  // namespace Engine
