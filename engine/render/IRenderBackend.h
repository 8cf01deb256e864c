#pragma once

#include "engine/core/ObjectRegistry.h"
#include "engine/math/Color.h"

namespace Engine {

struct DrawCommand;
class Texture2D;

// Where frames are drawn: a window, an offscreen image, or a recorder in tests. The render system
// calls it from the frame's render phase, in this order: BeginFrame, then any number of Clear,
// UploadTexture and Draw, then EndFrame.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    // The size of the frame in pixels.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void Clear(Color color) = 0;
    // Makes the backend's copy of the texture match its pixels. Called once for a texture whose
    // pixels were applied since its last upload, before the first draw that uses it in a frame.
    virtual void UploadTexture(const Texture2D& texture) = 0;
    // The texture is gone; drop its copy.
    virtual void ReleaseTexture(InstanceHandle texture) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace Engine
